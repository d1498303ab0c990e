/*
 * Converts between file bytes and field text, and attaches typing rules to fields. KeepFileText
 * and LimitTypedLength pair a KeyFilter, which swallows a key before the field sees it, with a
 * handler that mends text arriving another way, such as a paste. KeepFileText listens to
 * textChanged and so also filters text the program sets; the number rules listen to textEdited and
 * leave such text alone. The filters are children of their field and are deleted with it.
 */
#include "toolkit/Fields.h"

#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace zw {
namespace {

constexpr const char* TildeIsTextProperty = "zwTildeIsText";

// Latin-1 ends at 0xFF: U+00E9 is kept, U+20AC is refused. A character beyond U+FFFF arrives as
// two surrogates, both above 0xFF, so both halves go.
bool FileCharacter(QChar c, bool tildeIsText) {
    return (tildeIsText || c != QLatin1Char('~')) && c.unicode() <= 0xFF;
}

QString WithoutForeign(const QString& text, bool tildeIsText) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (FileCharacter(c, tildeIsText)) {
            kept += c;
        }
    }
    return kept;
}

bool HasForeign(const QString& text, bool tildeIsText) {
    for (QChar c : text) {
        if (!FileCharacter(c, tildeIsText)) {
            return true;
        }
    }
    return false;
}

// Drops typed characters a field does not take.
class KeyFilter final : public QObject {
public:
    // The parent owns the filter; the caller still has to install it on the field.
    KeyFilter(QObject* parent, std::function<bool(QChar)> accepts)
        : QObject(parent), accepts_(std::move(accepts)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Backspace, Enter and keys without text are not printable and pass, so editing and
            // shortcuts go on working. Text of several characters passes too and is left to the
            // change handlers.
            if (text.size() == 1 && text[0].isPrint() && !accepts_(text[0])) {
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QChar)> accepts_;
};

} // namespace

QString ToDisplay(const std::string& bytes) {
    // The explicit length keeps a zero byte inside the text from ending it early.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromDisplay(const QString& text) {
    // Characters above 0xFF have no Latin-1 byte, so they must be gone before this call;
    // KeepFileText sees to that in the fields it guards.
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void UseFixedFont(QWidget* widget) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    widget->setFont(font);
}

bool TildeIsText(const QObject* widget) {
    // The window's rule: the property of the field or a widget it lies in.
    for (const QObject* o = widget; o != nullptr; o = o->parent()) {
        // A property set to false counts like one never set, so it cannot override a true one
        // further out.
        if (o->property(TildeIsTextProperty).toBool()) {
            return true;
        }
    }
    return false;
}

void SetTildeIsText(QWidget* window, bool tildeIsText) {
    window->setProperty(TildeIsTextProperty, tildeIsText);
}

void KeepFileText(QLineEdit* field) {
    field->installEventFilter(
        new KeyFilter(field, [field](QChar c) { return FileCharacter(c, TildeIsText(field)); }));
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        const bool tildeIsText = TildeIsText(field);
        // setText runs this handler again, and the test ends that second round because nothing
        // foreign is left. setText also moves the cursor to the end, so its place is restored,
        // held to the new length: "ab~" with the cursor at 3 becomes "ab" with the cursor at 2.
        if (HasForeign(text, tildeIsText)) {
            const int cursor = field->cursorPosition();
            const QString kept = WithoutForeign(text, tildeIsText);
            field->setText(kept);
            field->setCursorPosition(std::min<int>(cursor, kept.size()));
        }
    });
}

void KeepFileText(QPlainTextEdit* field) {
    field->installEventFilter(
        new KeyFilter(field, [field](QChar c) { return FileCharacter(c, TildeIsText(field)); }));
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field] {
        const QString text = field->toPlainText();
        const bool tildeIsText = TildeIsText(field);
        if (HasForeign(text, tildeIsText)) {
            const int cursor = field->textCursor().position();
            const QString kept = WithoutForeign(text, tildeIsText);
            // Puts the cursor at the start and empties the undo history, hence the restored
            // position below.
            field->setPlainText(kept);
            QTextCursor c = field->textCursor();
            c.setPosition(std::min<int>(cursor, kept.size()));
            field->setTextCursor(c);
        }
    });
}

void MakeNumberField(QLineEdit* field, const NumberRule& rule) {
    if (rule.maxLength > 0) {
        // Connected before the clamp, so a paste is cut first and then compared. With maxLength 3
        // and a range of 0 to 500, "12345" becomes "123" and stays; in the other order it would
        // become 500.
        LimitTypedLength(field, rule.maxLength);
    }
    FilterNumberKeys(field, rule.allowMinus);
    ClampNumberField(field, rule.min, rule.max);
}

void FilterNumberKeys(QLineEdit* field, bool allowMinus) {
    field->installEventFilter(new KeyFilter(field, [allowMinus](QChar c) {
        return c.isDigit() || (allowMinus && c == QLatin1Char('-'));
    }));
}

void ClampNumberField(QLineEdit* field, std::int64_t min, std::int64_t max) {
    // textEdited comes only from the builder's edits, never from setText.
    QObject::connect(field, &QLineEdit::textEdited, field, [field, min, max](const QString&) {
        // Read from the field, since an earlier handler may have shortened the text after the
        // signal was sent.
        const QString text = field->text();
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        std::optional<std::int64_t> bound;
        if (ok) {
            if (value < min) {
                bound = min;
            } else if (value > max) {
                bound = max;
            }
        } else if (text.size() > 1) {
            // Too many digits for any number: the bound on its side.
            const bool negative = text.startsWith(QLatin1Char('-'));
            // A lone "-" never gets here, so a negative number can be begun. Twenty nines do not
            // fit 64 bits and give max, or min with a "-" in front; "12a" is not all digits and
            // stays.
            bool digits = true;
            for (int i = negative ? 1 : 0; i < text.size(); ++i) {
                digits = digits && text[i].isDigit();
            }
            if (digits) {
                bound = negative ? min : max;
            }
        }
        if (bound) {
            field->setText(QString::number(*bound));
        }
    });
}

void LimitTypedLength(QLineEdit* field, int maxLength) {
    // A typed character that would make the text longer than the limit is ignored.
    field->installEventFilter(new KeyFilter(field, [field, maxLength](QChar) {
        // Selected text does not count, because the typed character replaces it: with a limit of
        // 5, a full field refuses a key, but with two characters selected 3 < 5 lets it in.
        return field->text().size() - field->selectedText().size() < maxLength;
    }));
    // A paste is cut to the limit.
    QObject::connect(field, &QLineEdit::textEdited, field, [field, maxLength](const QString&) {
        // Any edit counts, even a deletion: an 8-character stored value with a limit of 5 drops to
        // 5 at the first Backspace.
        if (field->text().size() > maxLength) {
            field->setText(field->text().left(maxLength));
        }
    });
}

std::optional<std::int64_t> FieldNumber(const QLineEdit* field) {
    bool ok = false;
    // A number too large for 64 bits fails here as well and gives nullopt.
    const qlonglong value = field->text().toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

} // namespace zw
