#pragma once

// The room editor opened on a file of the test's temporary folder, for the UI tests of
// the room windows and of the record workflow they share.

#include "rooms/windows/formRoom.h"
#include "support/UiTest.h"
#include "toolkit/Globals.h"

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

class RoomUiTest : public EditorUiTest<formRoom> {
protected:
    RoomUiTest() : EditorUiTest("listRoomSelect") {}

    // Copies rooms-ui/`fixture` to 30.wld, opens it and shows record `record`.
    formRoom* open(const QString& fixture, int record = 0) {
        copyFixture(QStringLiteral("rooms-ui/") + fixture, QStringLiteral("30.wld"));
        return openFile(record);
    }

    // Opens the 30.wld already in the folder.
    formRoom* openFile(int record = 0) { return openZone(30, record); }

    // A new file of zone 30.
    formRoom* openNew() { return openNewZone(30); }

    std::string roomFile() const { return readFile(QStringLiteral("30.wld")); }
    RoomRecord& record(int index) { return editor_->recordAt(index); }

    QPlainTextEdit* desc() { return Child<QPlainTextEdit>(editor_.get(), "textDesc"); }

    // Clicks an exit or flag box as the builder would.
    void toggle(const char* name) {
        if (QCheckBox* box = check(name)) {
            box->click();
            Settle();
        }
    }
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
