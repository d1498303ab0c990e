#pragma once

// An editor of a zone's whole file (the zone editor, the shop editor) opened on a zone of
// the test's temporary folder, and closed when the test ends.

#include "support/UiTest.h"
#include "toolkit/Globals.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace zw::test {

template <typename Editor> class ZoneFileUiTest : public UiTest {
protected:
    // With `kinds` ("shp", "wld", ...; the editor's own first) the folder is laid out as
    // the servers lay out their worlds, one folder a kind, and the editor's files are in
    // the first; with none, every file lies in the folder itself.
    explicit ZoneFileUiTest(std::initializer_list<const char*> kinds = {}) : kinds_(kinds) {}

    void SetUp() override {
        UiTest::SetUp();
        for (const char* kind : kinds_) {
            QDir(dir_.path()).mkpath(QString::fromLatin1(kind));
        }
        globals_.progDir = dir_.path();
        globals_.worldDir = (kinds_.empty() ? QDir(dir_.path()).absolutePath()
                                            : path(QString::fromLatin1(kinds_.front()))) +
                            QLatin1Char('/');
    }
    void TearDown() override {
        if (editor_) {
            editor_->forceClose();
            editor_.reset();
        }
        UiTest::TearDown();
    }

    // Copies zone 30's files of the folder's kinds from the CircleMUD world (ZW_WORLD_DIR);
    // false when the world is not there.
    bool copyStockZone30() { return copyStockZone(30); }
    // The same for `zone`.
    bool copyStockZone(int zone) {
        const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
        if (world.isEmpty()) {
            return false;
        }
        for (const char* kind : kinds_) {
            const QString k = QString::fromLatin1(kind);
            const QString name = k + QStringLiteral("/%1.").arg(zone) + k;
            if (!QFile::copy(QDir(world).filePath(name), path(name))) {
                return false;
            }
        }
        return true;
    }

    // Opens the zone's file and shows the editor.
    Editor* open(int zone) {
        editor_ = std::make_unique<Editor>(globals_);
        const Status read = editor_->LoadFile(zone);
        EXPECT_TRUE(read.ok()) << FormatError(read.error());
        editor_->show();
        Settle();
        return editor_.get();
    }
    // Starts a new file of the zone and shows the editor.
    Editor* openNew(int zone) {
        editor_ = std::make_unique<Editor>(globals_);
        editor_->NewFile(zone);
        editor_->show();
        Settle();
        return editor_.get();
    }

    bool click(const char* name) { return Click(editor_.get(), QString::fromLatin1(name)); }
    void type(const char* name, const QString& text) {
        Type(editor_.get(), QString::fromLatin1(name), text);
    }
    QString text(const char* name) {
        auto* field = Child<QLineEdit>(editor_.get(), QString::fromLatin1(name));
        return field ? field->text() : QString();
    }
    // Picks the entry of the picker whose value is `code`, as the builder does.
    void pick(const char* name, qlonglong code) {
        Pick(editor_.get(), QString::fromLatin1(name), code);
    }

    Globals globals_;
    std::unique_ptr<Editor> editor_;

private:
    std::vector<const char*> kinds_;
};

} // namespace zw::test
