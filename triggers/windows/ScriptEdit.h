#pragma once

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <cstdint>

namespace zw {

// Shows a trigger's script lines apart as the script lint reads them: comments, the
// driver's keywords and commands, the commands of the attach kind and %variables%.
class ScriptHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit ScriptHighlighter(QTextDocument* document);

    // Reads the lines again as the script of a trigger of `attachType`.
    void setAttachType(std::int32_t attachType);
    std::int32_t attachType() const { return attachType_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    std::int32_t attachType_ = 0;
    QTextCharFormat comment_;
    QTextCharFormat keyword_;
    QTextCharFormat command_;
    QTextCharFormat variable_;
};

// The box of a trigger's script: the numbers of its lines in a margin on the left, and
// its parts highlighted. It keeps the lines as typed: the indentation is the builder's,
// and a long line scrolls rather than wraps.
class ScriptEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ScriptEdit(QWidget* parent);

    ScriptHighlighter* highlighter() const { return highlighter_; }
    // The width of the margin of line numbers, enough for the script's last line.
    int lineNumberWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class LineNumberMargin;
    void paintLineNumbers(QPaintEvent* event);
    void updateMargin();

    QWidget* margin_;
    ScriptHighlighter* highlighter_;
};

} // namespace zw
