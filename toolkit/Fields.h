#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QWidget;

namespace zw {

// Texts of the world files are 8-bit; each byte is shown as one character (Latin-1), so
// every byte survives a trip through the windows unchanged.
QString ToDisplay(const std::string& bytes);
std::string FromDisplay(const QString& text);

// The fixed-pitch font of lists and text fields ("Courier New").
void UseFixedFont(QWidget* widget);

// Keeps a text field free of "~", which would end the text in the file, and of
// characters an 8-bit file cannot hold: typed ones are ignored, pasted ones removed. In a
// window that holds a tbaMUD file (SetTildeIsText), a "~" is text and kept: tbaMUD ends a
// text only at a "~" that closes a line, which the file's writer refuses at Save.
void KeepFileText(QLineEdit* field);
void KeepFileText(QPlainTextEdit* field);

// Whether the fields of `window` take "~" as text. A dialog of a record copies the rule of
// the editor that opens it.
void SetTildeIsText(QWidget* window, bool tildeIsText);
bool TildeIsText(const QObject* widget);

// A numeric text field: at most `maxLength` characters can be typed or pasted; typed keys
// other than digits, Backspace (and "-" when `allowMinus`) are ignored; when the builder
// edits it, a number outside [min, max] is replaced by the nearest bound, without a
// message. The rules govern typing only: a value the program puts into the field (one
// read from a file) is shown and kept as it is, even outside the range or longer than the
// limit, until the builder edits it. The replacement is itself a change, so handlers
// connected to textChanged should read the field's text, not the signal's argument.
struct NumberRule {
    int maxLength = 0; // 0: no limit
    bool allowMinus = false;
    std::int64_t min = 0;
    std::int64_t max = 0;
};
void MakeNumberField(QLineEdit* field, const NumberRule& rule);

// The pieces of MakeNumberField, for fields that take only some of its rules.
// Typed keys other than digits, Backspace (and "-" when `allowMinus`) are ignored.
void FilterNumberKeys(QLineEdit* field, bool allowMinus);
// On every edit by the builder (typing, pasting, deleting) a number outside [min, max]
// is replaced by the nearest bound; text that is not a number is left as it is. Text the
// program puts into the field is not held to the range.
void ClampNumberField(QLineEdit* field, std::int64_t min, std::int64_t max);
// At most `maxLength` characters can be typed or pasted; text the program puts into the
// field is not cut, so a stored value longer than the field's typing limit is shown whole.
void LimitTypedLength(QLineEdit* field, int maxLength);

// The whole number a field holds; nullopt when it is empty, a lone "-" or not a number.
std::optional<std::int64_t> FieldNumber(const QLineEdit* field);

} // namespace zw
