#include "toolkit/TriggerList.h"

#include "toolkit/Fields.h"
#include "toolkit/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zw {

TriggerList::TriggerList(QWidget* parent)
    : frame_(MakeFrame(parent, "frameTriggers", "Triggers")),
      list_(MakeList(frame_, QStringLiteral("listTriggers"))),
      number_(MakeFixedField(frame_, "textTrigger")),
      add_(MakeButton(frame_, "buttonAddTrigger", "Add")),
      remove_(MakeButton(frame_, "buttonRemoveTrigger", "Remove")) {
    // Trigger numbers as the zone files give them: 0 to 99999.
    MakeNumberField(number_, NumberRule{5, false, 0, 99999});
    auto* grid = new QGridLayout(frame_);
    grid->addWidget(list_, 0, 0, 1, 3);
    grid->addWidget(number_, 1, 0);
    grid->addWidget(add_, 1, 1);
    grid->addWidget(remove_, 1, 2);
    list_->setMinimumHeight(60);
    QObject::connect(add_, &QPushButton::clicked, frame_, [this] { add(); });
    QObject::connect(remove_, &QPushButton::clicked, frame_, [this] { remove(); });
}

void TriggerList::show(const Triggers& triggers) {
    list_->clear();
    for (const std::int32_t trigger : triggers) {
        list_->addItem(QString::number(trigger));
    }
    number_->clear();
}

Triggers TriggerList::triggers() const {
    Triggers triggers;
    for (int i = 0; i < list_->count(); ++i) {
        triggers.push_back(list_->item(i)->text().toInt());
    }
    return triggers;
}

void TriggerList::add() {
    const std::optional<std::int64_t> number = FieldNumber(number_);
    if (!number) {
        return;
    }
    const int at = list_->currentRow() < 0 ? list_->count() : list_->currentRow() + 1;
    list_->insertItem(at, QString::number(*number));
    list_->setCurrentRow(at);
    number_->clear();
    if (changed_) {
        changed_();
    }
}

void TriggerList::remove() {
    const int row = list_->currentRow();
    if (row < 0) {
        return;
    }
    delete list_->takeItem(row);
    if (changed_) {
        changed_();
    }
}

} // namespace zw
