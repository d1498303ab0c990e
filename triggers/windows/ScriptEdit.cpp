/*
 * Provides the script box: a plain text editor with a painted strip of line numbers and a
 * highlighter that colours the tokens found by the script lint's tokenizer. The editor owns the
 * layout and the painting; the margin widget only forwards its paint events to it. Changes of line
 * count, size or font lead to updateMargin, while scrolling and repainting of the text are passed
 * on to the strip.
 */
#include "triggers/windows/ScriptEdit.h"

#include "toolkit/Fields.h"
#include "triggers/records/ScriptLint.h"

#include <QPainter>
#include <QPalette>
#include <QTextBlock>

namespace zw {

// The margin beside the script's lines, painted by its box.
class LineNumberMargin : public QWidget {
public:
    explicit LineNumberMargin(ScriptEdit* edit) : QWidget(edit), edit_(edit) {
        setObjectName(QStringLiteral("marginLineNumbers"));
    }

    QSize sizeHint() const override { return {edit_->lineNumberWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { edit_->paintLineNumbers(event); }

private:
    ScriptEdit* edit_;
};

ScriptHighlighter::ScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    comment_.setForeground(QColor(0x60, 0x80, 0x60));
    comment_.setFontItalic(true);
    keyword_.setForeground(QColor(0x00, 0x30, 0xa0));
    keyword_.setFontWeight(QFont::Bold);
    command_.setForeground(QColor(0x80, 0x30, 0x00));
    variable_.setForeground(QColor(0x80, 0x00, 0x80));
}

void ScriptHighlighter::setAttachType(std::int32_t attachType) {
    // Reading the whole script again is costly, so it is done only when the kind differs. A new
    // highlighter starts at 0, the mobile's kind.
    if (attachType != attachType_) {
        attachType_ = attachType;
        rehighlight();
    }
}

void ScriptHighlighter::highlightBlock(const QString& text) {
    // The box holds the file's bytes as Latin-1: one character is one byte.
    for (const ScriptToken& token : ScriptLineTokens(attachType_, FromDisplay(text))) {
        const QTextCharFormat* format = &variable_;
        switch (token.kind) {
        case ScriptTokenKind::Comment:
            format = &comment_;
            break;
        case ScriptTokenKind::Keyword:
            format = &keyword_;
            break;
        case ScriptTokenKind::Command:
            format = &command_;
            break;
        case ScriptTokenKind::Variable:
            break;
        }
        setFormat(static_cast<int>(token.start), static_cast<int>(token.length), *format);
    }
}

ScriptEdit::ScriptEdit(QWidget* parent)
    : QPlainTextEdit(parent), margin_(new LineNumberMargin(this)),
      highlighter_(new ScriptHighlighter(document())) {
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateMargin(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        // A dy other than 0 means that the text was scrolled, so the painted numbers are moved
        // along with it; otherwise only the strip beside the changed rectangle is painted again.
        if (dy != 0) {
            margin_->scroll(0, dy);
        } else {
            margin_->update(0, rect.y(), margin_->width(), rect.height());
        }
    });
    updateMargin();
}

int ScriptEdit::lineNumberWidth() const {
    int digits = 1;
    // Counts decimal digits: 100 lines go 100, 10, 1 and give 3. The minimum of two digits keeps
    // the margin from widening at the tenth line.
    for (int count = std::max(1, blockCount()); count >= 10; count /= 10) {
        ++digits;
    }
    return 6 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 2);
}

void ScriptEdit::updateMargin() {
    // This only keeps the space free at the left of the text; the margin widget must be placed
    // into it by hand, with the same width.
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
    const QRect inside = contentsRect();
    margin_->setGeometry(inside.left(), inside.top(), lineNumberWidth(), inside.height());
}

void ScriptEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    updateMargin();
}

void ScriptEdit::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    // The width is measured in digits of the current font, so a new font makes the old margin
    // wrong.
    if (event->type() == QEvent::FontChange) {
        updateMargin();
    }
}

void ScriptEdit::paintLineNumbers(QPaintEvent* event) {
    QPainter painter(margin_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    // Block geometry is in document coordinates; the content offset turns it into the viewport's,
    // which the margin shares vertically.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int right = margin_->width() - 3;
    // Walks down from the first visible line and stops below the rectangle to be painted, so the
    // cost depends on the lines in view and not on the script's length.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.drawText(0, top, right, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        top = bottom;
    }
}

} // namespace zw
