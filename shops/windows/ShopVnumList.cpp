/*
 * Edits a list of virtual numbers, such as a shop's products or rooms, and supplies the number
 * picker that the keeper field uses too. vnums_ holds the numbers and the list widget is rebuilt
 * from it after each change, so rows and entries share one index. A number is typed or taken from
 * the picker into the field, and it joins the list when Add is pressed. add() and remove() report
 * an edit to the owner, while show() and setNames() do not.
 */
#include "shops/windows/ShopVnumList.h"

#include "shops/records/ShopTables.h"
#include "toolkit/Fields.h"
#include "toolkit/Widgets.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace zw {
namespace {

// Virtual numbers as the servers read them.
constexpr NumberRule VnumRule{6, false, 0, 999999};

std::string Name(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

// The entries of a number picker: a "vnum name" line per number, in number order, with the
// number as its data (Qt::UserRole). A world offers thousands of numbers; each is held as
// its line and its number, not as an item of many roles, and all are set at once.
class VnumModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // A null map empties the picker. The map is walked in ascending order of number, which leaves
    // vnums_ sorted as rowOf() needs it. The reset calls around the change make attached views
    // drop what they knew of the old rows.
    void fill(const std::map<std::int32_t, std::string>* names) {
        beginResetModel();
        vnums_.clear();
        lines_.clear();
        if (names) {
            vnums_.reserve(names->size());
            lines_.reserve(static_cast<qsizetype>(names->size()));
            for (const auto& [vnum, name] : *names) {
                vnums_.push_back(vnum);
                lines_.push_back(QString::number(vnum) + QLatin1Char(' ') +
                                 ToDisplay(Name(name, "(no name)")));
            }
        }
        endResetModel();
    }
    // The row of `vnum`, or -1.
    int rowOf(std::int32_t vnum) const {
        // The search gives the first number not below `vnum`, which need not be equal: with 3000
        // and 3005 held, 3001 lands on 3005 and the answer is -1.
        const auto found = std::lower_bound(vnums_.begin(), vnums_.end(), vnum);
        return found != vnums_.end() && *found == vnum ? static_cast<int>(found - vnums_.begin())
                                                       : -1;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A flat list: rows hang under the invalid root index, and an entry has no children.
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return lines_[index.row()];
        }
        if (role == Qt::UserRole) {
            // Handed out as qlonglong, the type the pickers' handlers read back with toLongLong().
            return QVariant::fromValue(
                static_cast<qlonglong>(vnums_[static_cast<std::size_t>(index.row())]));
        }
        return {};
    }

private:
    // Entry i of both lists describes the same number, so they are filled and cleared together.
    std::vector<std::int32_t> vnums_;
    QStringList lines_;
};

} // namespace

void GrowingList(QListWidget* list) {
    // Five lines to start with, whatever the list's own idea of its size.
    list->setMinimumHeight(56);
    // With Ignored the layout disregards the list's size hint and gives it the height that is
    // left, down to the minimum above.
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

void FillVnumPicker(QComboBox* picker, const std::map<std::int32_t, std::string>* names) {
    // The first call replaces the model the combo box came with; later calls find the VnumModel
    // and refill it. The picker is the model's parent and deletes it.
    auto* model = dynamic_cast<VnumModel*>(picker->model());
    if (!model) {
        model = new VnumModel(picker);
        picker->setModel(model);
    }
    model->fill(names);
    // Nothing is chosen after a refill; a caller that wants the old number shown calls
    // SelectVnum() next.
    picker->setCurrentIndex(-1);
}

void SelectVnum(QComboBox* picker, std::int32_t vnum) {
    if (const auto* model = dynamic_cast<const VnumModel*>(picker->model())) {
        picker->setCurrentIndex(model->rowOf(vnum));
        return;
    }
    // Reached for a picker that FillVnumPicker() has not filled yet, whose own model is searched
    // by item data.
    picker->setCurrentIndex(picker->findData(QVariant::fromValue(static_cast<qlonglong>(vnum))));
}

ShopVnumList::ShopVnumList(QWidget* parent, const QString& stem, const QString& caption) {
    frame_ = MakeFrame(parent, QStringLiteral("frame") + stem + QLatin1Char('s'), caption);
    list_ = MakeList(frame_, QStringLiteral("list") + stem + QLatin1Char('s'));
    GrowingList(list_);
    // The object name is put together from `stem`, so it is set after the field is made: "Room"
    // gives textRoom, comboRoom and buttonAddRoom.
    field_ = MakeFixedField(frame_, "");
    field_->setObjectName(QStringLiteral("text") + stem);
    MakeNumberField(field_, VnumRule);
    field_->setFixedWidth(70);
    picker_ = new QComboBox(frame_);
    picker_->setObjectName(QStringLiteral("combo") + stem);
    picker_->setMinimumWidth(170);
    picker_->setMaxVisibleItems(20);
    UseFixedFont(picker_);
    buttonAdd_ = MakeButton(frame_, "", "Add");
    buttonAdd_->setObjectName(QStringLiteral("buttonAdd") + stem);
    buttonRemove_ = MakeButton(frame_, "", "Remove");
    buttonRemove_->setObjectName(QStringLiteral("buttonRemove") + stem);

    auto* grid = new QGridLayout(frame_);
    grid->addWidget(list_, 0, 0, 1, 4);
    grid->addWidget(field_, 1, 0);
    grid->addWidget(picker_, 1, 1);
    grid->addWidget(buttonAdd_, 1, 2);
    grid->addWidget(buttonRemove_, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    // A choice goes into the field and no further, so it is not an edit of the shop until Add is
    // pressed.
    QObject::connect(picker_, &QComboBox::activated, frame_, [this](int index) {
        field_->setText(QString::number(picker_->itemData(index).toLongLong()));
        updateButtons();
    });
    // Typing moves the picker to the number, or to no entry if the number is unknown or missing.
    // This sends no activated signal, so the field is not written back while the user types.
    QObject::connect(field_, &QLineEdit::textChanged, frame_, [this] {
        if (const auto vnum = FieldNumber(field_)) {
            SelectVnum(picker_, static_cast<std::int32_t>(*vnum));
        } else {
            picker_->setCurrentIndex(-1);
        }
        updateButtons();
    });
    QObject::connect(list_, &QListWidget::itemSelectionChanged, frame_,
                     [this] { updateButtons(); });
    QObject::connect(buttonAdd_, &QPushButton::clicked, frame_, [this] { add(); });
    QObject::connect(buttonRemove_, &QPushButton::clicked, frame_, [this] { remove(); });
    updateButtons();
}

// The pointer is kept and read again whenever the lines are rebuilt, so the map must outlive this
// list. After a change in the map this has to be called again, as the picker holds copies of the
// names.
void ShopVnumList::setNames(const std::map<std::int32_t, std::string>* names) {
    names_ = names;
    FillVnumPicker(picker_, names_);
    fillList();
}

void ShopVnumList::show(const std::vector<std::int32_t>& vnums) {
    vnums_ = vnums;
    field_->clear();
    fillList();
}

// Tells a number that was read without a name, "3001 (no name)", from one that is not in the map
// at all, "3001 (in no file read)".
QString ShopVnumList::line(std::int32_t vnum) const {
    QString text = QString::number(vnum) + QLatin1Char(' ');
    if (names_) {
        if (const auto it = names_->find(vnum); it != names_->end()) {
            return text + ToDisplay(Name(it->second, "(no name)"));
        }
    }
    return text + QStringLiteral("(in no file read)");
}

void ShopVnumList::fillList() {
    list_->clear();
    for (const std::int32_t vnum : vnums_) {
        list_->addItem(line(vnum));
    }
    updateButtons();
}

void ShopVnumList::add() {
    const auto vnum = FieldNumber(field_);
    if (!vnum || static_cast<int>(vnums_.size()) >= MaxShopListEntries) {
        return;
    }
    // Numbers are kept in the order they were added, and one already in the list is taken again as
    // a further entry.
    vnums_.push_back(static_cast<std::int32_t>(*vnum));
    // Emptied before the rebuild, which leaves Add disabled until another number is entered.
    field_->clear();
    fillList();
    list_->setCurrentRow(list_->count() - 1);
    edited();
}

void ShopVnumList::remove() {
    const auto selected = list_->selectedItems();
    const int row = selected.isEmpty() ? -1 : list_->row(selected.constFirst());
    if (row < 0 || row >= static_cast<int>(vnums_.size())) {
        return;
    }
    // Erases by row, not by value, so with 3000, 3001, 3000 and the last row selected the first
    // 3000 stays.
    vnums_.erase(vnums_.begin() + row);
    fillList();
    edited();
}

// Uses the conditions that add() and remove() check themselves, so a button is enabled when its
// press would have an effect.
void ShopVnumList::updateButtons() {
    buttonAdd_->setEnabled(FieldNumber(field_).has_value() &&
                           static_cast<int>(vnums_.size()) < MaxShopListEntries);
    buttonRemove_->setEnabled(!list_->selectedItems().isEmpty());
}

void ShopVnumList::edited() {
    if (edited_) {
        edited_();
    }
}

} // namespace zw
