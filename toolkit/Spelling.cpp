/*
 * Finds the words in a line of game text, checks them against hunspell and a word list per world,
 * and shows the result in a QPlainTextEdit as red underlines and context menu entries.
 * WordsToCheck splits the line for both the underlines and the menu, so the two agree on where a
 * word starts and ends. CheckSpelling attaches a SpellUnderliner, whose zero-interval timer
 * gathers changes, scrolls and resizes into one scan of the visible lines. The boxes share one
 * SpellChecker, so RecheckSpelling restarts their timers after the setting or a word list changes.
 */
#include "toolkit/Spelling.h"

#include "core/AtomicWrite.h"
#include "toolkit/FileWindow.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <hunspell/hunspell.hxx>
#include <optional>
#include <string>

namespace zw {
namespace {

const char* const EnabledKey = "spelling/enabled";
const char* const WordListName = "zonewright-words.txt";
// Caps the suggestions, and with them the menu's numbered actions, which run from 0 to 7 at most.
constexpr int MaxSuggestions = 8;

bool IsWordChar(QChar c) {
    return c.isLetter() || c.isDigit() || c == u'_';
}

// Whether the characters at `i` are a colour code: "@" or "\t" and the code's letter.
int ColourCodeLength(const QString& line, int i) {
    // The result is the number of characters to skip, or 0 where no code starts: "@R" gives 2, and
    // a lone "@" at the end of the line gives 0.
    if (i + 1 >= line.size()) {
        return 0;
    }
    if (line[i] == u'@' && line[i + 1] != u'@') {
        return 2;
    }
    // This matches a typed backslash followed by "t", not a tab character, and needs a third
    // character on the line to count as a code.
    if (line[i] == u'\\' && line[i + 1] == u't' && i + 2 < line.size()) {
        return 3;
    }
    return 0;
}

// The word around `position` in its block, where it is one the spelling checks.
std::optional<WordSpan> WordAt(const QTextBlock& block, int position) {
    const int inBlock = position - block.position();
    for (const WordSpan& word : WordsToCheck(block.text())) {
        // The end is inclusive, so a cursor just behind the last letter still finds the word:
        // start 4 and length 5 match positions 4 to 9.
        if (inBlock >= word.start && inBlock <= word.start + word.length) {
            return word;
        }
    }
    return std::nullopt;
}

// Climbs the parent chain to the FileWindow holding the box and derives the world from its file.
// Without such a window the result is empty, which isKnown takes as "no word list" and
// SpellingMenu answers by disabling the Add action.
QString WorldOfText(const QWidget* text) {
    for (const QWidget* w = text; w != nullptr; w = w->parentWidget()) {
        if (const auto* window = qobject_cast<const FileWindow*>(w)) {
            return SpellChecker::WorldFolderOf(window->filePath());
        }
    }
    return {};
}

// Underlines the unknown words of the lines the box shows, as extra selections: the text
// and its undo stay the builder's alone. The words are looked at again after each change,
// scroll or resize, once the events at hand are done.
class SpellUnderliner final : public QObject {
public:
    explicit SpellUnderliner(QPlainTextEdit* text) : QObject(text), text_(text) {
        // RecheckSpelling finds this object by its name and then casts it without a check, so the
        // name must match there and no other child of a text box may carry it.
        setObjectName(QStringLiteral("spellUnderliner"));
        unknown_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        unknown_.setUnderlineColor(Qt::red);
        // Starting a running timer only restarts it, so a burst of changes ends in a single scan
        // once control is back in the event loop.
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { underline(); });
        connect(text, &QPlainTextEdit::textChanged, &timer_, qOverload<>(&QTimer::start));
        connect(text, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
            // A nonzero dy means the text scrolled and new lines came into view. Plain repaints
            // arrive with 0 and must not start a scan, because setting the underlines repaints the
            // box itself.
            if (dy != 0) {
                timer_.start();
            }
        });
        text->viewport()->installEventFilter(this);
        timer_.start();
    }

    void recheck() { timer_.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            timer_.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Scans from the block at the viewport's top left to the one at its bottom right, so the cost
    // follows the visible lines and not the length of the text. With the setting off the list
    // stays empty, and setting it removes the old underlines. setExtraSelections replaces the
    // whole list, so other extra selections set on the same box would be lost.
    void underline() {
        QList<QTextEdit::ExtraSelection> marks;
        if (SpellChecker::IsEnabled()) {
            SpellChecker& checker = SpellChecker::Shared();
            const QString world = WorldOfText(text_);
            const QRect shown = text_->viewport()->rect();
            QTextBlock block = text_->cursorForPosition(shown.topLeft()).block();
            const QTextBlock last = text_->cursorForPosition(shown.bottomRight()).block();
            for (; block.isValid(); block = block.next()) {
                const QString line = block.text();
                for (const WordSpan& word : WordsToCheck(line)) {
                    if (!checker.isKnown(line.mid(word.start, word.length), world)) {
                        QTextEdit::ExtraSelection mark;
                        mark.cursor = QTextCursor(block);
                        // Word spans count from the start of the block while cursors count from
                        // the start of the document, hence the added block position.
                        mark.cursor.setPosition(block.position() + word.start);
                        mark.cursor.setPosition(block.position() + word.start + word.length,
                                                QTextCursor::KeepAnchor);
                        mark.format = unknown_;
                        marks.push_back(mark);
                    }
                }
                // Tested after the words are marked, so that the last visible block is included.
                if (block == last) {
                    break;
                }
            }
        }
        text_->setExtraSelections(marks);
    }

    QPlainTextEdit* text_;
    QTextCharFormat unknown_;
    QTimer timer_;
};

QStringList FromStrings(const std::vector<std::string>& strings) {
    QStringList list;
    for (const std::string& s : strings) {
        list << QString::fromStdString(s);
    }
    return list;
}

} // namespace

// Walks the line once, skipping colour codes and other characters between words. In "@Rx2 don't"
// the code takes 2 characters, "x2" is dropped for its digit, and "don't" is returned with start 5
// and length 5.
QVector<WordSpan> WordsToCheck(const QString& line) {
    QVector<WordSpan> words;
    int i = 0;
    while (i < line.size()) {
        if (const int code = ColourCodeLength(line, i)) {
            i += code;
            continue;
        }
        if (!IsWordChar(line[i])) {
            ++i;
            continue;
        }
        const int start = i;
        bool lettersOnly = true;
        // The first pass always advances, since the character at i is already known to be a word
        // character outside a code. That also makes line[i - 1] valid when an apostrophe is met.
        // An apostrophe joins only between two letters: "players' " ends before it. A colour code
        // ends the run, so the parts on either side of it are checked as separate words.
        while (i < line.size() && ColourCodeLength(line, i) == 0 &&
               (IsWordChar(line[i]) || (line[i] == u'\'' && i + 1 < line.size() &&
                                        line[i + 1].isLetter() && line[i - 1].isLetter()))) {
            // Digits and underscores stay in the run but spoil it, so "x2" is dropped whole
            // instead of leaving its letters to be checked.
            lettersOnly = lettersOnly && (line[i].isLetter() || line[i] == u'\'');
            ++i;
        }
        if (lettersOnly && i - start > 1) {
            words.push_back({start, i - start});
        }
    }
    return words;
}

SpellChecker::SpellChecker() {
    const QStringList folders{QStringLiteral("/usr/share/hunspell"),
                              QStringLiteral("/usr/share/myspell/dicts"),
                              QStringLiteral("/usr/share/myspell")};
    const QStringList names{QStringLiteral("en_US"), QStringLiteral("en_GB"),
                            QStringLiteral("en_CA"), QStringLiteral("en_AU")};
    // The name is the outer loop, so en_US in the last folder is preferred to en_GB in the first.
    // If no folder holds both files of a name, hunspell_ stays null and name_ empty.
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            const QString aff = folder + u'/' + name + QStringLiteral(".aff");
            const QString dic = folder + u'/' + name + QStringLiteral(".dic");
            if (QFileInfo::exists(aff) && QFileInfo::exists(dic)) {
                hunspell_ =
                    std::make_unique<Hunspell>(ToFsPath(aff).c_str(), ToFsPath(dic).c_str());
                name_ = name;
                return;
            }
        }
    }
}

SpellChecker::SpellChecker(const QString& aff, const QString& dic) {
    if (QFileInfo::exists(aff) && QFileInfo::exists(dic)) {
        hunspell_ = std::make_unique<Hunspell>(ToFsPath(aff).c_str(), ToFsPath(dic).c_str());
        // Only the last suffix is cut off: "en_US.dic" gives "en_US".
        name_ = QFileInfo(dic).completeBaseName();
    }
}

// Defined here because the header only declares Hunspell, and unique_ptr needs the complete type
// to delete it.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::isKnown(const QString& word, const QString& world) {
    if (!hunspell_) {
        return true;
    }
    if (!world.isEmpty()) {
        const QSet<QString>& words = wordsOf(world);
        // The lower-case test lets an entry "grom" cover "Grom" at the start of a sentence; an
        // entry "Grom" does not cover "grom".
        if (words.contains(word) || words.contains(word.toLower())) {
            return true;
        }
    }
    return hunspell_->spell(word.toStdString());
}

QStringList SpellChecker::suggestions(const QString& word) {
    if (!hunspell_) {
        return {};
    }
    QStringList list = FromStrings(hunspell_->suggest(word.toStdString()));
    if (list.size() > MaxSuggestions) {
        list.resize(MaxSuggestions);
    }
    return list;
}

bool SpellChecker::addWord(const QString& word, const QString& world, QString* error) {
    QSet<QString>& words = worldWords_[world];
    wordsOf(world);
    words.insert(word);
    QStringList sorted(words.begin(), words.end());
    sorted.sort(Qt::CaseInsensitive);
    // The heading starts with "#", which makes wordsOf skip it when the file is read back.
    std::string content = "# The game's own words, which the spelling of ZoneWright takes as "
                          "right. One a line.\n";
    for (const QString& w : sorted) {
        content += w.toStdString() + '\n';
    }
    const Status written = WriteFileAtomically(ToFsPath(WordListPath(world)), content);
    if (!written && error != nullptr) {
        *error = QString::fromStdString(FormatError(written.error()));
    }
    return written.ok();
}

// Reads a world's list at the first request and keeps it in worldWords_; a file that cannot be
// opened is kept as an empty list. Later changes to the file by other programs are therefore not
// seen by this checker. Use the returned reference at once, as QHash may move its values when
// another world is added.
const QSet<QString>& SpellChecker::wordsOf(const QString& world) {
    auto it = worldWords_.find(world);
    if (it != worldWords_.end()) {
        return *it;
    }
    QSet<QString> words;
    QFile file(WordListPath(world));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (!line.isEmpty() && !line.startsWith(u'#')) {
                words.insert(line);
            }
        }
    }
    return *worldWords_.insert(world, words);
}

QString SpellChecker::WordListPath(const QString& world) {
    return QDir(world).filePath(QString::fromLatin1(WordListName));
}

// "/lib/world/mob/30.mob" gives "/lib/world", while "/tmp/30.mob" gives "/tmp". The folder names
// are compared with their case, so "MOB" does not count as a kind's folder.
QString SpellChecker::WorldFolderOf(const QString& filePath) {
    static const QStringList kindFolders{
        QStringLiteral("wld"), QStringLiteral("mob"), QStringLiteral("obj"), QStringLiteral("zon"),
        QStringLiteral("shp"), QStringLiteral("trg"), QStringLiteral("qst")};
    QDir folder = QFileInfo(filePath).absoluteDir();
    if (kindFolders.contains(folder.dirName()) && folder.cdUp()) {
        return folder.absolutePath();
    }
    return QFileInfo(filePath).absolutePath();
}

SpellChecker& SpellChecker::Shared() {
    // Built at the first call, which is when the dictionary is searched for and loaded.
    static SpellChecker checker;
    return checker;
}

bool SpellChecker::IsEnabled() {
    return QSettings(SettingsPath(), QSettings::IniFormat).value(EnabledKey, true).toBool();
}

void SpellChecker::SetEnabled(bool enabled) {
    // The temporary QSettings writes its change out when it is destroyed at the end of this
    // statement, before the boxes are told to look again.
    QSettings(SettingsPath(), QSettings::IniFormat).setValue(EnabledKey, enabled);
    RecheckSpelling();
}

// Call this once per box: a second call would add another underliner and open a second menu for
// each right click. The underliner is a child of the box and goes with it.
void CheckSpelling(QPlainTextEdit* text) {
    new SpellUnderliner(text);
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(text, &QWidget::customContextMenuRequested, text, [text](const QPoint& pos) {
        QMenu* menu = SpellingMenu(text, pos);
        // exec returns only when the menu is closed, and the chosen action's handler runs before
        // that, so the menu can be deleted right after.
        menu->exec(text->viewport()->mapToGlobal(pos));
        delete menu;
    });
}

// Starts from Qt's standard menu and returns it unextended when checking is off, the box is
// read-only, or no unknown word lies at the position. Otherwise the suggestions come first, then
// the Add action, a separator and the standard actions.
QMenu* SpellingMenu(QPlainTextEdit* text, const QPoint& pos) {
    QMenu* menu = text->createStandardContextMenu(pos);
    if (!SpellChecker::IsEnabled() || text->isReadOnly()) {
        return menu;
    }
    const QTextCursor at = text->cursorForPosition(pos);
    const QTextBlock block = at.block();
    const std::optional<WordSpan> span = WordAt(block, at.position());
    if (!span) {
        return menu;
    }
    const QString word = block.text().mid(span->start, span->length);
    SpellChecker& checker = SpellChecker::Shared();
    const QString world = WorldOfText(text);
    if (checker.isKnown(word, world)) {
        return menu;
    }
    // Each insertion goes before this same action, which keeps the suggestions in order. With a
    // null action insertAction appends instead.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    const int start = block.position() + span->start;
    const int length = span->length;
    const QStringList suggestions = checker.suggestions(word);
    for (int i = 0; i < suggestions.size(); ++i) {
        auto* action = new QAction(suggestions[i], menu);
        action->setObjectName(QStringLiteral("menuSpellSuggestion%1").arg(i));
        QObject::connect(action, &QAction::triggered, text,
                         [text, start, length, s = suggestions[i]] {
                             QTextCursor cursor(text->document());
                             cursor.setPosition(start);
                             cursor.setPosition(start + length, QTextCursor::KeepAnchor);
                             cursor.insertText(s);
                         });
        menu->insertAction(first, action);
    }
    if (suggestions.isEmpty()) {
        auto* none = new QAction(QStringLiteral("(No Suggestions)"), menu);
        none->setObjectName(QStringLiteral("menuSpellNoSuggestion"));
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    auto* add = new QAction(QStringLiteral("Add \"%1\" to Word List").arg(word), menu);
    add->setObjectName(QStringLiteral("menuSpellAddWord"));
    // Without a world there is no folder to keep a word list in.
    add->setEnabled(!world.isEmpty());
    QObject::connect(add, &QAction::triggered, text, [text, word, world] {
        QString error;
        if (!SpellChecker::Shared().addWord(word, world, &error)) {
            ShowMessage(
                text->window(), QStringLiteral("Word List Not Saved"),
                QStringLiteral("The word list %1 cannot be written:\n%2")
                    .arg(QDir::toNativeSeparators(SpellChecker::WordListPath(world)), error));
        }
        // Runs after a failed write too, because the word stays in the checker's memory and its
        // underlines should go.
        RecheckSpelling();
    });
    menu->insertAction(first, add);
    menu->insertSeparator(first);
    return menu;
}

// Goes through the widgets of the whole application, since the same word may stand in several
// windows. It only starts timers; the scans follow from the event loop.
void RecheckSpelling() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            if (QObject* underliner = text->findChild<QObject*>(QStringLiteral("spellUnderliner"),
                                                                Qt::FindDirectChildrenOnly)) {
                static_cast<SpellUnderliner*>(underliner)->recheck();
            }
        }
    }
}

} // namespace zw
