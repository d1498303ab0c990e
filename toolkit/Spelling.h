#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class Hunspell;
class QMenu;
class QPlainTextEdit;
class QPoint;

namespace zw {

// A word of a line of text that the spelling checks: its start and length in the line.
struct WordSpan {
    int start = 0;
    int length = 0;
    bool operator==(const WordSpan&) const = default;
};

// The words of a line that players read: runs of letters with apostrophes inside them.
// Left out are single letters, runs joined to digits or underscores ("3001", "x2"), and
// the letters of tbaMUD's colour codes ("@R", "@n") and of "\t" codes.
QVector<WordSpan> WordsToCheck(const QString& line);

// The spelling of the texts players read: Debian's hunspell with its English dictionary,
// and for each world a list of the game's own words kept in the world's folder
// (WordListPath). Without a dictionary every word counts as known.
class SpellChecker {
public:
    // The dictionary `aff`/`dic` (by default the first English one found in the system's
    // hunspell folders).
    SpellChecker();
    SpellChecker(const QString& aff, const QString& dic);
    ~SpellChecker();

    bool hasDictionary() const { return hunspell_ != nullptr; }
    // The dictionary's name ("en_US"), or an empty text.
    const QString& dictionaryName() const { return name_; }
    // Whether the word is right: in the dictionary or in the word list of `world` (the
    // folder WorldFolderOf gives; empty for none).
    bool isKnown(const QString& word, const QString& world);
    // The dictionary's corrections for the word, best first.
    QStringList suggestions(const QString& word);
    // Adds the word to the world's list and writes the list; false with `error` set when
    // it cannot be written (the word then counts as known for this run all the same).
    bool addWord(const QString& word, const QString& world, QString* error);

    // The file holding the game's own words of the world in `world`.
    static QString WordListPath(const QString& world);
    // The world folder of a file of it: the folder above its kind's folder ("wld", "mob",
    // ...), or the file's own folder when it lies in none of them.
    static QString WorldFolderOf(const QString& filePath);

    // The one checker of the program; the setting "spelling/enabled" turns the checks on
    // and off for every text box (on unless the builder turned them off).
    static SpellChecker& Shared();
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

private:
    const QSet<QString>& wordsOf(const QString& world);

    std::unique_ptr<Hunspell> hunspell_;
    QString name_;
    QHash<QString, QSet<QString>> worldWords_;
};

// Underlines the unknown words of a text box that players read, and puts the corrections
// and "Add to Word List" at the top of its context menu. The world's words are those of
// the file of the window the box is on.
void CheckSpelling(QPlainTextEdit* text);
// The text box's context menu at `pos` (in its viewport), as the right mouse button shows
// it; the caller owns it. Its spelling actions are `menuSpellSuggestion0` on and
// `menuSpellAddWord`.
QMenu* SpellingMenu(QPlainTextEdit* text, const QPoint& pos);
// Underlines again, in every text box that checks its spelling (after the setting changed
// or a word was added).
void RecheckSpelling();

} // namespace zw
