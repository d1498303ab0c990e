#pragma once

// The room editor opened on a file of the test's temporary folder, for the UI tests of
// the room windows and of the record workflow they share.

#include "app/Globals.h"
#include "rooms/windows/formRoom.h"
#include "support/UiTest.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

namespace zw::test {

class RoomUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        useWorldDir(dir_.path());
        globals_.progDir = dir_.path();
    }

    void TearDown() override {
        if (room_) {
            room_->forceClose();
            room_.reset();
        }
        UiTest::TearDown();
    }

    void useWorldDir(const QString& folder) {
        globals_.worldDir = QDir(folder).absolutePath() + QLatin1Char('/');
    }

    // Copies rooms-ui/`fixture` to 30.wld, opens it and shows record `record`.
    formRoom* open(const QString& fixture, int record = 0) {
        copyFixture(QStringLiteral("rooms-ui/") + fixture, QStringLiteral("30.wld"));
        return openFile(record);
    }

    // Opens the 30.wld already in the folder.
    formRoom* openFile(int record = 0) {
        room_ = std::make_unique<formRoom>(globals_);
        const Status read = room_->LoadFile(30);
        EXPECT_TRUE(read.ok()) << FormatError(read.error());
        room_->LoadRecord(record);
        room_->show();
        Settle();
        return room_.get();
    }

    // A new file of zone 30.
    formRoom* openNew() {
        room_ = std::make_unique<formRoom>(globals_);
        room_->NewFile(30);
        room_->show();
        Settle();
        return room_.get();
    }

    std::string roomFile() const { return readFile(QStringLiteral("30.wld")); }
    RoomRecord& record(int index) { return globals_.roomTable()[static_cast<std::size_t>(index)]; }

    QLineEdit* field(const char* name) { return Child<QLineEdit>(room_.get(), name); }
    QString text(const char* name) {
        auto* f = field(name);
        return f ? f->text() : QString();
    }
    QPlainTextEdit* desc() { return Child<QPlainTextEdit>(room_.get(), "textDesc"); }
    QCheckBox* check(const char* name) { return Child<QCheckBox>(room_.get(), name); }
    QRadioButton* option(const char* name) { return Child<QRadioButton>(room_.get(), name); }
    QListWidget* list() { return Child<QListWidget>(room_.get(), "listRoomSelect"); }

    // Clicks an exit or flag box as the builder would.
    void toggle(const char* name) {
        if (QCheckBox* box = check(name)) {
            box->click();
            Settle();
        }
    }

    // Selects list line `row` and clicks it, as a click in the list does.
    void selectLine(int row) {
        QListWidget* l = list();
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
        Settle();
    }
    void doubleClickLine(int row) {
        QListWidget* l = list();
        l->scrollToItem(l->item(row));
        const QPoint at = l->visualItemRect(l->item(row)).center();
        // A double click as the platform delivers it: press, release, double click, release.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
        Settle();
    }

    // Saves, answering Yes to every overwrite question the save is expected to ask.
    void saveAnswering(int yesCount = 1) {
        for (int i = 0; i < yesCount; ++i) {
            messages_.answerYes();
        }
        Click(room_.get(), QStringLiteral("buttonSave"));
    }

    Globals globals_;
    std::unique_ptr<formRoom> room_;
};

// A room file of `count` rooms numbered 3000 on, each with one exit north to the next
// and a flag string of its own; written in the editor's own form.
inline std::string GeneratedRooms(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(3000 + i);
        text += "#" + n + "\nRoom " + n + "~\nDescription " + n + ".\n~\n30 " +
                std::string(1, static_cast<char>('a' + i % 11)) + " 0\nD0\n~\n~\n0 0 " +
                std::to_string(3001 + i) + "\nS\n";
    }
    return text + "$\n";
}

} // namespace zw::test

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
