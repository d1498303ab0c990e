#pragma once

#include <QString>
#include <initializer_list>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSize;
class QVBoxLayout;
class QWidget;

namespace zw {

// The controls the windows are built of, each with its objectName.

// A push button that Enter does not press by itself (see ZoneWindow::setEnterButton).
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption);

// A frame (a group box with its caption as title), without a layout.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption);
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption);

// A label showing `caption`.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption);

// A one-line field in the fixed font, for numbers and texts the program fills in.
QLineEdit* MakeFixedField(QWidget* parent, const char* name);
// A one-line text field of the file: the fixed font and the "~" rule (KeepFileText).
QLineEdit* MakeTextField(QWidget* parent, const char* name);
// A text field of the file (as MakeTextField) alone in `frame`, which it lays out.
QLineEdit* MakeFramedField(QGroupBox* frame, const char* name);

// The alias list, short description and long description of a mobile or an object:
// each a text field (as MakeFramedField) in its frame, made in this order.
struct DescFields {
    QGroupBox* aliasFrame = nullptr;
    QLineEdit* alias = nullptr;
    QGroupBox* shortFrame = nullptr;
    QLineEdit* shortDesc = nullptr;
    QGroupBox* longFrame = nullptr;
    QLineEdit* longDesc = nullptr;
};
DescFields MakeDescFields(QWidget* parent);

// The characters a line of a description box shows without scrolling.
inline constexpr int DescriptionColumns = 80;

// A several-line text of the file alone in `frame`: the fixed font, the "~" rule, no
// wrapping, the vertical scroll bar always shown, at least `minimum` large and wide
// enough for DescriptionColumns characters. Tab and
// Shift+Tab move the focus on as in every other box; Ctrl+Tab types a tab character.
QPlainTextEdit* MakeFramedText(QGroupBox* frame, const char* name, const QSize& minimum);
// Sets up `text`, a box of a class of its own made with `frame` as its parent, as
// MakeFramedText sets up the box it makes; returns it.
QPlainTextEdit* PlaceFramedText(QGroupBox* frame, QPlainTextEdit* text, const char* name,
                                const QSize& minimum);

// A label whose text wraps at its width, without the height-for-width layout Qt gives a
// wrapping label: a window whose controls scroll would otherwise show its scroll bars as
// soon as it is smaller than its controls' preferred size, not their least.
QLabel* MakeWrappingLabel(QWidget* parent, const char* name);

// A list of single lines in the fixed font; one line at a time can be selected.
QListWidget* MakeList(QWidget* parent, const QString& name);

// A row of buttons: `left` from the left edge, `right` at the right edge, each in order.
QHBoxLayout* MakeButtonRow(std::initializer_list<QPushButton*> left,
                           std::initializer_list<QPushButton*> right);
// A column of buttons from the top, in order.
QVBoxLayout* MakeButtonColumn(std::initializer_list<QPushButton*> buttons);

// The buttons beside a list of entries that an entry dialog edits one at a time.
struct ListButtons {
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* update = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* removeAll = nullptr;
    QPushButton* clearAll = nullptr;

    // Their column, from the top in the order above.
    QVBoxLayout* column() const;
    // The entry fields were cleared: Add, Update, Edit and Remove off, and Remove All too
    // when the list is empty.
    void cleared(bool listEmpty) const;
    // An entry was added: Add, Edit and Remove off, Remove All on.
    void added() const;
    // Edit and Remove on when one entry of the list is selected, else off.
    void selected(bool one) const;
};
// Add, Edit, Update, Remove, Remove All and Clear All, made in this order (which is the
// tab order); all but Clear All start disabled.
ListButtons MakeListButtons(QWidget* parent);

} // namespace zw
