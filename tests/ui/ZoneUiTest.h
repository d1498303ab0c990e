#pragma once

// The zone editor opened on a zone of the test's temporary folder laid out as the
// servers lay out their worlds (zon/, wld/, mob/, obj/).

#include "app/Globals.h"
#include "support/UiTest.h"
#include "zones/windows/formZone.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <memory>
#include <string>

namespace zw::test {

class ZoneUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* kind : {"zon", "wld", "mob", "obj"}) {
            QDir(dir_.path()).mkpath(QString::fromLatin1(kind));
        }
        globals_.progDir = dir_.path();
        globals_.worldDir = path(QStringLiteral("zon")) + QLatin1Char('/');
    }
    void TearDown() override {
        if (editor_) {
            editor_->forceClose();
            editor_.reset();
        }
        UiTest::TearDown();
    }

    // Copies zone 30 of the CircleMUD world (ZW_WORLD_DIR) into the folder; false when
    // the world is not there.
    bool copyStockZone30() {
        const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
        if (world.isEmpty()) {
            return false;
        }
        for (const char* kind : {"zon", "wld", "mob", "obj"}) {
            const QString k = QString::fromLatin1(kind);
            const QString name = k + QStringLiteral("/30.") + k;
            if (!QFile::copy(QDir(world).filePath(name), path(name))) {
                return false;
            }
        }
        return true;
    }

    // Opens the zone's file and shows the editor.
    formZone* open(int zone) {
        editor_ = std::make_unique<formZone>(globals_);
        const Status read = editor_->LoadFile(zone);
        EXPECT_TRUE(read.ok()) << FormatError(read.error());
        editor_->show();
        Settle();
        return editor_.get();
    }
    formZone* openNew(int zone) {
        editor_ = std::make_unique<formZone>(globals_);
        editor_->NewFile(zone);
        editor_->show();
        Settle();
        return editor_.get();
    }

    QListWidget* list() { return Child<QListWidget>(editor_.get(), "listZoneCommands"); }
    QString line(int row) {
        QListWidget* l = list();
        return l && l->item(row) ? l->item(row)->text() : QString();
    }
    void click(const char* name) { Click(editor_.get(), QString::fromLatin1(name)); }
    void type(const char* name, const QString& text) {
        Type(editor_.get(), QString::fromLatin1(name), text);
    }
    QString text(const char* name) {
        auto* field = Child<QLineEdit>(editor_.get(), QString::fromLatin1(name));
        return field ? field->text() : QString();
    }
    // Picks the entry of the picker whose value is `code`.
    void pick(const char* name, qlonglong code) {
        Pick(editor_.get(), QString::fromLatin1(name), code);
    }
    // Opens command `row` in the command fields.
    void edit(int row) {
        ClickLine(list(), row);
        click("buttonEdit");
    }
    std::string zoneFile(const char* name = "zon/30.zon") const {
        return readFile(QString::fromLatin1(name));
    }

    Globals globals_;
    std::unique_ptr<formZone> editor_;
};

} // namespace zw::test
