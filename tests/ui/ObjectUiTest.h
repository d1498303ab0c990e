#pragma once

// The object editor opened on a file of the test's temporary folder, for the UI tests of
// the object windows.

#include "objects/windows/formObject.h"
#include "support/UiTest.h"
#include "toolkit/Globals.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>

namespace zw::test {

class ObjectUiTest : public EditorUiTest<formObject> {
protected:
    ObjectUiTest() : EditorUiTest("listObjectSelect") {}

    // Copies objects-ui/`fixture` to 30.obj, opens it and shows record `record`.
    formObject* open(const QString& fixture, int record = 0) {
        copyFixture(QStringLiteral("objects-ui/") + fixture, QStringLiteral("30.obj"));
        return openFile(record);
    }

    // Opens the 30.obj already in the folder.
    formObject* openFile(int record = 0) { return openZone(30, record); }

    // A new file of zone 30.
    formObject* openNew() { return openNewZone(30); }

    std::string objectFile() const { return readFile(QStringLiteral("30.obj")); }
    ObjectRecord& record(int index) { return editor_->recordAt(index); }

    // The name of the checked option among `names` in `window`, or "" when none is.
    static QString checkedOption(QWidget* window, const QStringList& names) {
        for (const QString& name : names) {
            if (auto* o = window->findChild<QRadioButton*>(name); o && o->isChecked()) {
                return name;
            }
        }
        return {};
    }

    // Clicks a flag box or option as the builder would.
    void click(const char* name) {
        if (auto* b = Child<QAbstractButton>(editor_.get(), name)) {
            b->click();
            Settle();
        }
    }

    // Makes a change that leaves the window as it is, so that Save stores it unchanged.
    void touch() { Type(editor_.get(), QStringLiteral("textAlias"), text("textAlias")); }
};

// One object in the editor's own form (LF line ends), for files built in a test.
inline std::string ObjectText(int vnum, int type, const std::string& effects,
                              const std::string& wears) {
    const std::string n = std::to_string(vnum);
    return "#" + n + "\nthing" + n + "~\nthing " + n + "~\nA thing " + n + " is here.~\n~\n" +
           std::to_string(type) + " " + effects + " " + wears + "\n1 2 3 4\n5 6 7\n";
}

} // namespace zw::test
