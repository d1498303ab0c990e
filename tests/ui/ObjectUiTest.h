#pragma once

// The object editor opened on a file of the test's temporary folder, for the UI tests of
// the object windows.

#include "app/Globals.h"
#include "objects/windows/formObject.h"
#include "support/UiTest.h"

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

class ObjectUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        globals_.worldDir = QDir(dir_.path()).absolutePath() + QLatin1Char('/');
        globals_.progDir = dir_.path();
    }

    void TearDown() override {
        if (object_) {
            object_->forceClose();
            object_.reset();
        }
        UiTest::TearDown();
    }

    // Copies objects-ui/`fixture` to 30.obj, opens it and shows record `record`.
    formObject* open(const QString& fixture, int record = 0) {
        copyFixture(QStringLiteral("objects-ui/") + fixture, QStringLiteral("30.obj"));
        return openFile(record);
    }

    // Opens the 30.obj already in the folder.
    formObject* openFile(int record = 0) {
        object_ = std::make_unique<formObject>(globals_);
        const Status read = object_->LoadFile(30);
        EXPECT_TRUE(read.ok()) << FormatError(read.error());
        object_->LoadObject(record);
        object_->show();
        Settle();
        return object_.get();
    }

    // A new file of zone 30.
    formObject* openNew() {
        object_ = std::make_unique<formObject>(globals_);
        object_->NewObject(30);
        object_->show();
        Settle();
        return object_.get();
    }

    std::string objectFile() const { return readFile(QStringLiteral("30.obj")); }
    ObjectRecord& record(int index) {
        return globals_.objectTable()[static_cast<std::size_t>(index)];
    }

    QLineEdit* field(const char* name) { return Child<QLineEdit>(object_.get(), name); }
    QString text(const char* name) {
        auto* f = field(name);
        return f ? f->text() : QString();
    }
    QCheckBox* check(const char* name) { return Child<QCheckBox>(object_.get(), name); }
    QRadioButton* option(const char* name) { return Child<QRadioButton>(object_.get(), name); }
    QPushButton* button(const char* name) { return Child<QPushButton>(object_.get(), name); }
    bool enabled(const char* name) {
        auto* b = button(name);
        return b && b->isEnabled();
    }
    QListWidget* list() { return Child<QListWidget>(object_.get(), "listObjectSelect"); }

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
        if (auto* b = Child<QAbstractButton>(object_.get(), name)) {
            b->click();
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

    // Saves, answering Yes to the overwrite questions the save is expected to ask.
    void saveAnswering(int yesCount = 1) {
        for (int i = 0; i < yesCount; ++i) {
            messages_.answerYes();
        }
        Click(object_.get(), QStringLiteral("buttonSave"));
    }

    // Makes a change that leaves the window as it is, so that Save stores it unchanged.
    void touch() { Type(object_.get(), QStringLiteral("textAlias"), text("textAlias")); }

    Globals globals_;
    std::unique_ptr<formObject> object_;
};

// One object in the editor's own form (LF line ends), for files built in a test.
inline std::string ObjectText(int vnum, int type, const std::string& effects,
                              const std::string& wears) {
    const std::string n = std::to_string(vnum);
    return "#" + n + "\nthing" + n + "~\nthing " + n + "~\nA thing " + n + " is here.~\n~\n" +
           std::to_string(type) + " " + effects + " " + wears + "\n1 2 3 4\n5 6 7\n";
}

} // namespace zw::test
