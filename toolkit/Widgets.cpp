/*
 * Builds the controls the windows share, each given its object name and common settings here. The
 * makers stack: a fixed-font field becomes a file text field, that becomes the content of a frame,
 * and three such frames make a description set. Controls are created under the parent passed in,
 * so Qt deletes them with it, while button rows and columns come back as layouts for the caller to
 * place. ListButtons holds no list of its own: its methods only switch buttons on or off as the
 * caller tells what happened.
 */
#include "toolkit/Widgets.h"

#include "toolkit/Fields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSize>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zw {
namespace {

// Ctrl+Tab types a tab character into a text box whose Tab moves the focus.
class CtrlTabTypesTab final : public QObject {
public:
    // The text box is also the filter's parent, so the filter lives as long as the box it points
    // to.
    explicit CtrlTabTypesTab(QPlainTextEdit* text) : QObject(text), text_(text) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The modifiers must be Ctrl alone: Ctrl+Shift+Tab goes on to the box as usual.
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
                // Inserting through a cursor is not stopped by the box's read-only state, so it is
                // tested here.
                if (!text_->isReadOnly()) {
                    text_->textCursor().insertText(QStringLiteral("\t"));
                }
                // Consumed for a read-only box too, so that Ctrl+Tab does nothing there.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit* text_;
};

// A wrapping label the layouts size by its own size hints alone.
class WrappingLabel final : public QLabel {
public:
    using QLabel::QLabel;
    // Clearing the flag in the size policy is not enough by itself, as QLabel can set it again
    // when its text changes.
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Qt makes push buttons in a dialog auto-default, and a focused one would then take Enter.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption) {
    return MakeFrame(parent, QString::fromLatin1(name), QString::fromLatin1(caption));
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* MakeFixedField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    UseFixedFont(field);
    return field;
}

QLineEdit* MakeTextField(QWidget* parent, const char* name) {
    QLineEdit* field = MakeFixedField(parent, name);
    KeepFileText(field);
    return field;
}

QLineEdit* MakeFramedField(QGroupBox* frame, const char* name) {
    // The layout made next becomes the frame's own, and Qt refuses a second one, so `frame` must
    // come without a layout.
    QLineEdit* field = MakeTextField(frame, name);
    (new QVBoxLayout(frame))->addWidget(field);
    return field;
}

DescFields MakeDescFields(QWidget* parent) {
    DescFields fields;
    fields.aliasFrame = MakeFrame(parent, "frameAlias", "Alias List");
    fields.alias = MakeFramedField(fields.aliasFrame, "textAlias");
    fields.shortFrame = MakeFrame(parent, "frameShort", "Short Description");
    fields.shortDesc = MakeFramedField(fields.shortFrame, "textSDesc");
    fields.longFrame = MakeFrame(parent, "frameLong", "Long Description");
    fields.longDesc = MakeFramedField(fields.longFrame, "textLDesc");
    return fields;
}

QPlainTextEdit* MakeFramedText(QGroupBox* frame, const char* name, const QSize& minimum) {
    return PlaceFramedText(frame, new QPlainTextEdit(frame), name, minimum);
}

QPlainTextEdit* PlaceFramedText(QGroupBox* frame, QPlainTextEdit* text, const char* name,
                                const QSize& minimum) {
    text->setObjectName(QString::fromLatin1(name));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setTabChangesFocus(true);
    text->installEventFilter(new CtrlTabTypesTab(text));
    // Must come before the measuring below, which uses the box's current font.
    UseFixedFont(text);
    // Wide enough for a line of 80 characters, the width of the servers' own texts.
    const int columns = text->fontMetrics().horizontalAdvance(QString(DescriptionColumns, 'x'));
    // What the box needs beside its text: both frame edges, the scroll bar, both document margins
    // and 4 pixels to spare. With a frame of 1, a bar of 17 and a margin of 4 this is 2 + 17 + 8 +
    // 4 = 31.
    const int chrome = 2 * text->frameWidth() + text->verticalScrollBar()->sizeHint().width() +
                       2 * static_cast<int>(text->document()->documentMargin()) + 4;
    // Takes the larger of each dimension; the height of 0 leaves the caller's height alone.
    // Characters 8 pixels wide give 640 + 31 = 671, so a `minimum` of 300 by 120 becomes 671 by
    // 120.
    text->setMinimumSize(minimum.expandedTo(QSize(columns + chrome, 0)));
    KeepFileText(text);
    (new QVBoxLayout(frame))->addWidget(text);
    return text;
}

QLabel* MakeWrappingLabel(QWidget* parent, const char* name) {
    auto* label = new WrappingLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    // Read after setWordWrap, which turns the height-for-width flag on; the other settings of the
    // policy are kept.
    QSizePolicy policy = label->sizePolicy();
    policy.setHeightForWidth(false);
    label->setSizePolicy(policy);
    return label;
}

QListWidget* MakeList(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    UseFixedFont(list);
    return list;
}

QHBoxLayout* MakeButtonRow(std::initializer_list<QPushButton*> left,
                           std::initializer_list<QPushButton*> right) {
    auto* row = new QHBoxLayout;
    for (QPushButton* button : left) {
        row->addWidget(button);
    }
    // The stretch takes the spare width, which keeps the two groups apart; with `right` empty the
    // left group still stays at the left edge.
    row->addStretch();
    for (QPushButton* button : right) {
        row->addWidget(button);
    }
    return row;
}

QVBoxLayout* MakeButtonColumn(std::initializer_list<QPushButton*> buttons) {
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) {
        column->addWidget(button);
    }
    column->addStretch();
    return column;
}

ListButtons MakeListButtons(QWidget* parent) {
    ListButtons buttons{MakeButton(parent, "buttonAdd", "Add"),
                        MakeButton(parent, "buttonEdit", "Edit"),
                        MakeButton(parent, "buttonUpdate", "Update"),
                        MakeButton(parent, "buttonRemove", "Remove"),
                        MakeButton(parent, "buttonRemoveAll", "Remove All"),
                        MakeButton(parent, "buttonClearAll", "Clear All")};
    // Clear All is left out of this loop and so stays enabled.
    for (QPushButton* b :
         {buttons.add, buttons.edit, buttons.update, buttons.remove, buttons.removeAll}) {
        b->setEnabled(false);
    }
    return buttons;
}

QVBoxLayout* ListButtons::column() const {
    return MakeButtonColumn({add, edit, update, remove, removeAll, clearAll});
}

void ListButtons::cleared(bool listEmpty) const {
    add->setEnabled(false);
    update->setEnabled(false);
    edit->setEnabled(false);
    remove->setEnabled(false);
    // Remove All is only ever switched off here: with entries left it keeps the state it had.
    if (listEmpty) {
        removeAll->setEnabled(false);
    }
}

// Update is not touched, so it keeps its earlier state.
void ListButtons::added() const {
    add->setEnabled(false);
    edit->setEnabled(false);
    remove->setEnabled(false);
    removeAll->setEnabled(true);
}

// Add, Update and Remove All do not depend on the selection and are left as they are.
void ListButtons::selected(bool one) const {
    edit->setEnabled(one);
    remove->setEnabled(one);
}

} // namespace zw
