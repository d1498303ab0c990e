// The shop editor on stock shop file 30.shp with its zone's rooms, mobiles and objects,
// laid out as the servers lay out their worlds (shp/, wld/, mob/, obj/).

#include "shops/records/ShopReader.h"
#include "shops/records/ShopTables.h"
#include "shops/windows/formShop.h"
#include "support/UiTest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace zw::test {
namespace {

class ShopEditor : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* kind : {"shp", "wld", "mob", "obj"}) {
            QDir(dir_.path()).mkpath(QString::fromLatin1(kind));
        }
        globals_.progDir = dir_.path();
        globals_.worldDir = path(QStringLiteral("shp")) + QLatin1Char('/');
    }
    void TearDown() override {
        if (editor_) {
            editor_->forceClose();
            editor_.reset();
        }
        UiTest::TearDown();
    }

    // Copies zone 30's shop, room, mobile and object files of the CircleMUD world
    // (ZW_WORLD_DIR) into the folder; false when the world is not there.
    bool copyStockZone30() {
        const QString world = qEnvironmentVariable("ZW_WORLD_DIR");
        if (world.isEmpty()) {
            return false;
        }
        for (const char* kind : {"shp", "wld", "mob", "obj"}) {
            const QString k = QString::fromLatin1(kind);
            const QString name = k + QStringLiteral("/30.") + k;
            if (!QFile::copy(QDir(world).filePath(name), path(name))) {
                return false;
            }
        }
        stock_ = shopFile();
        return true;
    }

    formShop* open(int zone) {
        editor_ = std::make_unique<formShop>(globals_);
        const Status read = editor_->LoadFile(zone);
        EXPECT_TRUE(read.ok()) << FormatError(read.error());
        editor_->show();
        Settle();
        return editor_.get();
    }

    QListWidget* listOf(const char* name) {
        return Child<QListWidget>(editor_.get(), QString::fromLatin1(name));
    }
    QListWidget* list() { return listOf("listShopSelect"); }
    QString line(const char* listName, int row) {
        QListWidget* l = listOf(listName);
        return l && l->item(row) ? l->item(row)->text() : QString();
    }
    QString line(int row) { return line("listShopSelect", row); }
    bool click(const char* name) { return Click(editor_.get(), QString::fromLatin1(name)); }
    void type(const char* name, const QString& text) {
        Type(editor_.get(), QString::fromLatin1(name), text);
    }
    QString text(const char* name) {
        auto* field = Child<QLineEdit>(editor_.get(), QString::fromLatin1(name));
        return field ? field->text() : QString();
    }
    QString label(const char* name) {
        auto* l = Child<QLabel>(editor_.get(), QString::fromLatin1(name));
        return l ? l->text() : QString();
    }
    QComboBox* combo(const char* name) {
        return Child<QComboBox>(editor_.get(), QString::fromLatin1(name));
    }
    // Picks the entry of the picker whose value is `code`, as the builder does.
    void pick(const char* name, qlonglong code) {
        QComboBox* c = combo(name);
        ASSERT_NE(c, nullptr);
        const int index = c->findData(QVariant::fromValue(code));
        ASSERT_GE(index, 0) << name << " has no " << code;
        c->setCurrentIndex(index);
        emit c->activated(index);
        Settle();
    }
    void pickType(const char* typeName) {
        QComboBox* c = combo("comboBuyType");
        ASSERT_NE(c, nullptr);
        const int index = c->findText(QString::fromLatin1(typeName));
        ASSERT_GE(index, 0) << typeName;
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    bool checked(const char* name) {
        auto* box = Child<QAbstractButton>(editor_.get(), QString::fromLatin1(name));
        return box && box->isChecked();
    }
    void edit(int row) {
        ClickLine(list(), row);
        click("buttonEdit");
    }
    std::string shopFile() const { return readFile(QStringLiteral("shp/30.shp")); }

    Globals globals_;
    std::unique_ptr<formShop> editor_;
    std::string stock_; // 30.shp as copied
};

#define REQUIRE_STOCK()                                                                            \
    if (!copyStockZone30()) {                                                                      \
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: stock zone 30 was not read";                     \
    }

TEST_F(ShopEditor, ShowsStockShopThreeThousandWithTheNamesOfItsZone) {
    REQUIRE_STOCK();
    open(30);
    EXPECT_EQ(messages_.count(), 0u) << "the stock messages keep the rules";
    EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Shop Editor [30.shp, CircleMUD 3, 3000]"));
    ASSERT_EQ(list()->count(), 14);
    EXPECT_EQ(line(0), QStringLiteral("3000 the wizard"));
    EXPECT_EQ(line(1), QStringLiteral("3001 the baker"));
    EXPECT_EQ(list()->font().family(), QStringLiteral("Courier New"));
    SavePicture(editor_.get(), QStringLiteral("formShop"));
}

} // namespace
} // namespace zw::test
