#pragma once

// Helpers for the UI tests: scripted message boxes and file dialogs, finding windows and
// controls by objectName, and a fresh temporary folder per test.

#include "app/FileDialogs.h"
#include "app/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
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

    MessageAnswer show(QWidget* parent, const MessageRequest& request) override;

    // Every box shown so far, oldest first.
    const std::vector<MessageRequest>& shown() const { return shown_; }
    // The last box; fails the test when none was shown.
    MessageRequest last() const;
    std::size_t count() const { return shown_.size(); }
    void clear() { shown_.clear(); }
    // Scripted answers nobody asked for.
    std::size_t unused() const { return answers_.size(); }

private:
    std::deque<MessageAnswer> answers_;
    std::vector<MessageRequest> shown_;
};

// Answers the file dialog from a script and records every request.
class ScriptedFileDialogs final : public FileDialogService {
public:
    ScriptedFileDialogs() { SetFileDialogService(this); }
    ~ScriptedFileDialogs() override { SetFileDialogService(nullptr); }

    // The next dialog returns this full file name (its bare name is derived).
    void choose(const QString& fullName) { answers_.push_back(fullName); }
    void cancel() { answers_.push_back(std::nullopt); }

    std::optional<FileChoice> choose(QWidget* parent, const FileDialogRequest& request) override;

    const std::vector<FileDialogRequest>& requests() const { return requests_; }

private:
    std::deque<std::optional<QString>> answers_;
    std::vector<FileDialogRequest> requests_;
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

// Lets posted events (deferred deletes, shows) run.
void Settle();

// Saves a picture of `window` as PNG into the folder ZW_PICTURES names, when set.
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

    QTemporaryDir dir_;
    ScriptedMessages messages_;
    ScriptedFileDialogs files_;
};

} // namespace zw::test
