#pragma once

// The mobile editor opened on a file of the test's temporary folder, for the UI tests of
// the mobile editor and its dialogs.

#include "mobiles/windows/formMobile.h"
#include "support/UiTest.h"
#include "toolkit/Globals.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <ostream>
#include <string>

namespace zw::test {

class MobileUiTest : public EditorUiTest<formMobile> {
protected:
    MobileUiTest() : EditorUiTest("listMobileSelect") {}

    // Copies mobiles-ui/`fixture` to 30.mob, opens it and shows record `record`.
    formMobile* open(const QString& fixture, int record = 0) {
        copyFixture(QStringLiteral("mobiles-ui/") + fixture, QStringLiteral("30.mob"));
        return openFile(record);
    }

    // Opens the 30.mob already in the folder.
    formMobile* openFile(int record = 0) { return openZone(30, record); }

    // A new file of zone 30.
    formMobile* openNew() { return openNewZone(30); }

    std::string mobileFile() const { return readFile(QStringLiteral("30.mob")); }
    std::string fixture(const QString& name) const {
        return readFixture(QStringLiteral("mobiles-ui/") + name);
    }
    MobileRecord& record(int index) { return editor_->recordAt(index); }

    bool selected(const char* name) {
        auto* o = option(name);
        return o && o->isChecked();
    }
    void choose(const char* name) {
        if (QRadioButton* o = option(name)) {
            o->click();
            Settle();
        }
    }

    // Opens one of the editor's dialogs with its button and returns it.
    QWidget* openDialog(const char* buttonName, const char* windowName) {
        Click(editor_.get(), QString::fromLatin1(buttonName));
        QWidget* dialog = FindWindow(QString::fromLatin1(windowName));
        EXPECT_NE(dialog, nullptr) << windowName << " did not open";
        return dialog;
    }

    // Makes a change that stores the window as it is, and saves over the loaded mobile.
    void touchAndSave() {
        Type(editor_.get(), QStringLiteral("textAlias"), text("textAlias"));
        saveAnswering();
    }

    // Fills the three texts of a new mobile, which enables Save.
    void describe(const QString& alias) {
        Type(editor_.get(), QStringLiteral("textAlias"), alias);
        Type(editor_.get(), QStringLiteral("textSDesc"), QStringLiteral("the ") + alias);
        Type(editor_.get(), QStringLiteral("textLDesc"),
             QStringLiteral("A ") + alias + " is here.");
    }
};

// A mobile file of `count` simple mobiles numbered 3000 on, in the editor's own form.
inline std::string GeneratedMobiles(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(3000 + i);
        text += "#" + n + "\nmob" + n + "~\nmobile " + n + "~\nMobile " + n +
                " is here.\n~\n~\n0 0 0 S\n1 20 0 1d1+1 1d1+0\n0 0\n8 8 0\n";
    }
    return text + "$\n";
}

} // namespace zw::test
