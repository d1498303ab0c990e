#pragma once

// The object editor opened on values-ui/values.obj (one object of each kind of values),
// with helpers to open the values dialog and its pickers, for the UI tests of both.

#include "objects/windows/formObject.h"
#include "objects/windows/formObjectContainerState.h"
#include "objects/windows/formObjectLiquids.h"
#include "objects/windows/formObjectSpells.h"
#include "objects/windows/formObjectValues.h"
#include "objects/windows/formObjectWType.h"
#include "support/UiTest.h"
#include "toolkit/Globals.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

namespace zw::test {

// The records of values.obj, by index.
enum ValuesRecord {
    Lamp,     // light, duration 24
    Scroll,   // level 50, spells 52, 201, -1
    Wand,     // level 12, 3 charges, 0 remaining, spell 27
    Sword,    // weapon: 7 (unused), 3d6, type 11
    Shield,   // armor: AC 5, then 9 9 9
    Chest,    // container: capacity 100, state 13, key 3010, 5 (unused)
    Flask,    // drink container: 10, 5 left, liquid 4, poisoned 5
    Bread,    // food: 24 hours, 1 2 (unused), not poisoned
    Coins,    // money: 1000, then 1 2 3
    Potion,   // level 5, no spells
    Torch,    // light, duration 100000 (longer than the field's typing limit)
    Rock,     // other
    Staff,    // level 20, 5 of 5 charges, spell 52
    Fountain, // 100 of 100, clear water
};

class ValuesUiTest : public EditorUiTest<formObject> {
protected:
    ValuesUiTest() : EditorUiTest("listObjectSelect") {}

    void SetUp() override {
        EditorUiTest::SetUp();
        copyFixture(QStringLiteral("values-ui/values.obj"), QStringLiteral("30.obj"));
        const Status read = loadZone(30);
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        showRecord(0);
    }

    std::string fixtureText() const { return readFixture(QStringLiteral("values-ui/values.obj")); }
    // The fixture with one values line replaced: what Save writes after one change.
    std::string fixtureWith(const std::string& valuesLine, const std::string& replacement) const {
        std::string text = fixtureText();
        const auto at = text.find("\n" + valuesLine + "\n");
        EXPECT_NE(at, std::string::npos) << valuesLine;
        if (at != std::string::npos) {
            text.replace(at + 1, valuesLine.size(), replacement);
        }
        return text;
    }
    std::string objectFile() const { return readFile(QStringLiteral("30.obj")); }

    ObjectRecord& record(int index) { return editor_->recordAt(index); }

    // Shows record `index` in the editor.
    void edit(int index) {
        editor_->LoadObject(index);
        Settle();
    }

    // Opens the values dialog through the editor's Object Values button.
    formObjectValues* openValues() {
        EXPECT_TRUE(Click(editor_.get(), QStringLiteral("buttonValues")));
        return values();
    }
    // Opens the values dialog as the button does, for a type whose button is disabled.
    formObjectValues* openValuesDirectly() {
        auto dialog = std::make_unique<formObjectValues>(globals_, *editor_);
        dialog->SetupForm(editor_->currentIndex(), editor_->selectedType());
        editor_->openChild(std::move(dialog));
        return values();
    }
    // Shows record `index` and opens the values dialog on it.
    formObjectValues* openValuesOf(int index) {
        edit(index);
        return openValues();
    }
    formObjectValues* values() const {
        return FindWindowAs<formObjectValues>(QStringLiteral("formObjectValues"));
    }

    QLineEdit* field(const char* name) { return Child<QLineEdit>(values(), name); }
    QString text(const char* name) {
        auto* f = field(name);
        return f ? f->text() : QString();
    }
    QCheckBox* check(const char* name) { return Child<QCheckBox>(values(), name); }
    void click(const char* name) { Click(values(), QString::fromLatin1(name)); }
    void type(const char* name, const QString& text) {
        Type(values(), QString::fromLatin1(name), text);
    }

    // Presses a picker button of the values dialog; returns the picker it opened.
    QWidget* openPicker(const char* button, const char* picker) {
        click(button);
        QWidget* window = FindWindow(QString::fromLatin1(picker));
        EXPECT_NE(window, nullptr) << picker;
        return window;
    }
};

} // namespace zw::test
