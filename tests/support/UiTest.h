#pragma once

// Helpers for the UI tests: scripted message boxes and file dialogs, finding windows and
// controls by objectName, and a fresh temporary folder per test.

#include "core/Result.h"
#include "toolkit/FileDialogs.h"
#include "toolkit/Globals.h"
#include "toolkit/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zw::test {

// Records every message box and answers it from a script. A box that finds no scripted
// answer fails the test (and is answered No / OK).
class ScriptedMessages final : public MessageService {
public:
    ScriptedMessages() { SetMessageService(this); }
    ~ScriptedMessages() override { SetMessageService(nullptr); }

    // The answer for the next Yes/No box.
    void answer(MessageAnswer a) { answers_.push_back(a); }
    void answerYes() { answer(MessageAnswer::Yes); }
    void answerNo() { answer(MessageAnswer::No); }

    // The line typed into the next box that asks for one; nullopt: Cancel.
    void answerText(std::optional<QString> text) { texts_.push_back(std::move(text)); }

    MessageAnswer show(QWidget* parent, const MessageRequest& request) override;
    std::optional<QString> askText(QWidget* parent, const TextRequest& request) override;
    // Every box that asked for a line of text, oldest first.
    const std::vector<TextRequest>& asked() const { return asked_; }

    // Every box shown so far, oldest first.
    const std::vector<MessageRequest>& shown() const { return shown_; }
    // The last box; fails the test when none was shown.
    MessageRequest last() const;
    std::size_t count() const { return shown_.size(); }
    void clear() { shown_.clear(); }
    // Scripted answers nobody asked for.
    std::size_t unused() const { return answers_.size() + texts_.size(); }

private:
    std::deque<MessageAnswer> answers_;
    std::vector<MessageRequest> shown_;
    std::deque<std::optional<QString>> texts_;
    std::vector<TextRequest> asked_;
};

// Answers the file dialog from a script and records every request. Where Qt's dialog
// would ask before an existing file is replaced (a save-style request that confirms
// overwriting, and a chosen file that exists), the question is recorded and answered
// Yes, or No after refuseOverwrite(): the builder then cancels the dialog.
class ScriptedFileDialogs final : public FileDialogService {
public:
    ScriptedFileDialogs() { SetFileDialogService(this); }
    ~ScriptedFileDialogs() override { SetFileDialogService(nullptr); }

    // The next dialog returns this full file name (its bare name is derived), with the
    // filter it started with selected (or, where the dialog picks the filter of each
    // folder entered, the one of the file's folder), or `filter` ("desc|pattern") when
    // given.
    void choose(const QString& fullName, const QString& filter = {}) {
        answers_.push_back(fullName);
        filters_.push_back(filter);
    }
    void cancel() {
        answers_.push_back(std::nullopt);
        filters_.push_back({});
    }
    // The next overwrite question is answered No.
    void refuseOverwrite() { refuseNext_ = true; }

    std::optional<FileChoice> choose(QWidget* parent, const FileDialogRequest& request) override;

    const std::vector<FileDialogRequest>& requests() const { return requests_; }
    // The full names the dialog asked about replacing, oldest first.
    const std::vector<QString>& overwriteQuestions() const { return overwriteQuestions_; }

private:
    std::deque<std::optional<QString>> answers_;
    std::deque<QString> filters_;
    std::vector<FileDialogRequest> requests_;
    std::vector<QString> overwriteQuestions_;
    bool refuseNext_ = false;
};

// The visible top-level window of that objectName, or nullptr.
QWidget* FindWindow(const QString& objectName);
template <typename T> T* FindWindowAs(const QString& objectName) {
    return qobject_cast<T*>(FindWindow(objectName));
}

// The child of `window` of that objectName; fails the test when missing.
template <typename T> T* Child(QWidget* window, const QString& objectName) {
    T* child = window ? window->findChild<T*>(objectName) : nullptr;
    EXPECT_NE(child, nullptr) << "no " << objectName.toStdString() << " in "
                              << (window ? window->objectName().toStdString() : "(no window)");
    return child;
}

// Clicks the button of that objectName after checking it is there, visible and enabled.
// Returns false (and fails the test) otherwise.
bool Click(QWidget* window, const QString& objectName);
// Replaces a line edit's text as a builder would (select all, type).
void Type(QWidget* window, const QString& objectName, const QString& text);
// Sends one key press to the widget.
void Key(QWidget* widget, Qt::Key key, const QString& text = {});
// Chooses the entry of the picker of that objectName whose value is `code`, as a builder
// does (the picker reports it activated). Returns false (and fails the test) when the
// picker is missing, hidden or disabled or has no such entry.
bool Pick(QWidget* window, const QString& objectName, qlonglong code);

// Presses `key` with `modifiers` on `widget` of `window`, the window active as under a
// builder's hands (shortcuts act only in the active window).
void Chord(QWidget* window, QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers);
// The lines of `list` that are not hidden (by a find box), in order.
QStringList ShownLines(const QListWidget* list);

// Clicks line `row` of a list as the builder would (scrolled into view first).
void ClickLine(QListWidget* list, int row);
// Double-clicks line `row` as the platform delivers it: press, release, double click,
// release.
void DoubleClickLine(QListWidget* list, int row);

// Lets posted events (deferred deletes, shows) run.
void Settle();

// objectNames with the captions their controls show.
using Caption = std::pair<const char*, const char*>;

// Expects every control of `window` the table names to be a T showing that caption (a
// frame's title, a button's or label's text); a missing one fails the test.
template <typename T> void ExpectCaptions(QWidget* window, std::span<const Caption> table) {
    for (const auto& [name, caption] : table) {
        if (T* control = Child<T>(window, QString::fromLatin1(name))) {
            if constexpr (std::is_base_of_v<QGroupBox, T>) {
                EXPECT_EQ(control->title(), QString::fromLatin1(caption)) << name;
            } else {
                EXPECT_EQ(control->text(), QString::fromLatin1(caption)) << name;
            }
        }
    }
}
template <typename T> void ExpectCaptions(QWidget* window, std::initializer_list<Caption> table) {
    ExpectCaptions<T>(window, std::span<const Caption>(table.begin(), table.size()));
}

// Checks that `window` is shown at least at its layout's size, and saves a picture of it as PNG
// into the folder ZW_PICTURES names, when set.
void SavePicture(QWidget* window, const QString& name);

// A fresh temporary folder per test, with the program directory pointing into it.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes `bytes` to `name` in the temporary folder; returns its full path.
    QString writeFile(const QString& name, const std::string& bytes) const;
    std::string readFile(const QString& name) const;
    // Copies a fixture from tests/data into the temporary folder.
    QString copyFixture(const QString& fixture, const QString& name) const;
    // The bytes of a fixture in tests/data; one that cannot be read fails the test.
    std::string readFixture(const QString& fixture) const;

    QTemporaryDir dir_;
    ScriptedMessages messages_;
    ScriptedFileDialogs files_;
};

// One record editor window of type Editor (a TableEditor) over the program's tables, with
// the program directory and the world folder in the test's temporary folder. The test
// opens the editor; TearDown closes it with every window it opened.
template <typename Editor> class EditorUiTest : public UiTest {
protected:
    // `listName`: the objectName of the editor's record list.
    explicit EditorUiTest(const char* listName) : listName_(listName) {}

    void SetUp() override {
        UiTest::SetUp();
        useWorldDir(dir_.path());
        globals_.progDir = dir_.path();
    }

    void TearDown() override {
        if (editor_) {
            editor_->forceClose();
            editor_.reset();
        }
        UiTest::TearDown();
    }

    // The world folder (with its trailing separator) is `folder`.
    void useWorldDir(const QString& folder) {
        globals_.worldDir = QDir(folder).absolutePath() + QLatin1Char('/');
    }

    // A new editor that has read the file of `zone` from the world folder, not shown yet.
    Status loadZone(int zone) {
        editor_ = std::make_unique<Editor>(globals_);
        return editor_->LoadFile(zone);
    }
    // Shows record `record` in the editor and shows the editor.
    void showRecord(int record) {
        editor_->LoadRecord(record);
        editor_->show();
        Settle();
    }
    // Opens the file of `zone` and shows record `record`.
    Editor* openZone(int zone, int record) {
        const Status read = loadZone(zone);
        EXPECT_TRUE(read.ok()) << FormatError(read.error());
        showRecord(record);
        return editor_.get();
    }
    // A new file of `zone`.
    Editor* openNewZone(int zone) {
        editor_ = std::make_unique<Editor>(globals_);
        editor_->NewFile(zone);
        editor_->show();
        Settle();
        return editor_.get();
    }

    // The editor's controls by objectName; a missing one fails the test.
    QLineEdit* field(const char* name) { return Child<QLineEdit>(editor_.get(), name); }
    QString text(const char* name) {
        auto* f = field(name);
        return f ? f->text() : QString();
    }
    QCheckBox* check(const char* name) { return Child<QCheckBox>(editor_.get(), name); }
    QRadioButton* option(const char* name) { return Child<QRadioButton>(editor_.get(), name); }
    QPushButton* button(const char* name) { return Child<QPushButton>(editor_.get(), name); }
    bool enabled(const char* name) {
        auto* b = button(name);
        return b && b->isEnabled();
    }
    QListWidget* list() { return Child<QListWidget>(editor_.get(), listName_); }

    // Clicks or double-clicks line `row` of the record list.
    void selectLine(int row) { ClickLine(list(), row); }
    void doubleClickLine(int row) { DoubleClickLine(list(), row); }

    // Saves, answering Yes to the overwrite questions the save is expected to ask.
    void saveAnswering(int yesCount = 1) {
        for (int i = 0; i < yesCount; ++i) {
            messages_.answerYes();
        }
        Click(editor_.get(), QStringLiteral("buttonSave"));
    }

    Globals globals_;
    std::unique_ptr<Editor> editor_;

private:
    const char* listName_;
};

} // namespace zw::test

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
