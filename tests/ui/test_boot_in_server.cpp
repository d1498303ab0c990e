// Tools > Boot in Server with the real CircleMUD and tbaMUD servers, each built from its
// sources as a builder's own server stands (bin/circle and lib/): the world chosen boots
// on a scratch copy with the open documents in place, and each SYSERR line is a finding
// of the Check World window at its file and line. The server's folder is asked once and
// kept.

#include "server/ServerBoot.h"
#include "ui/ShellTest.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWriter.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zw::test {
namespace {

namespace fs = std::filesystem;
using server::CircleMud;
using server::ServerDef;
using server::TbaMud;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BootInServer : public ShellTest, public ::testing::WithParamInterface<ServerDef> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (const std::string why = server::WhyNoServer(GetParam()); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
        std::string failure;
        server_ = server::BuiltServer(GetParam(), failure);
        ASSERT_EQ(failure, "");
        world_ = copyWorld(server::StockWorld(GetParam()), QStringLiteral("world"));
    }

    // Runs Boot in Server on the world and waits for the server to end; the window.
    QWidget* boot() {
        dialogs_.choose(QString::fromStdString(world_.string()));
        EXPECT_TRUE(trigger(QStringLiteral("menuToolsBootCheck")));
        QWidget* window = FindWindow(QStringLiteral("formWorldCheck"));
        if (window) {
            // The server runs in the background; the window says so until it ended.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !window->windowTitle().endsWith(QStringLiteral("(booting)")); },
                300000))
                << "the server did not end";
        }
        return window;
    }
    QStringList row(QWidget* window, int i) {
        auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
        QStringList texts;
        QTreeWidgetItem* item = list ? list->topLevelItem(i) : nullptr;
        for (int c = 0; item && c < 5; ++c) {
            texts << item->text(c);
        }
        return texts;
    }

    fs::path server_;
    fs::path world_;
    ScriptedFileDialogs dialogs_;
    ScriptedMessages messages_;
};

TEST_P(BootInServer, BootsTheOpenDocumentsAndListsEachSyserrAtItsLine) {
    // Zone 30 open, its first M command changed to load mobile 3999, which no file holds;
    // the file on disk stays as it was.
    const fs::path zone = world_ / "zon" / "30.zon";
    const std::string onDisk = Bytes(zone);
    auto open = std::make_shared<OpenDocument<ZoneDocument>>(
        zone.string(), QStringLiteral("zone"),
        [](std::string_view data, const std::string& name) { return ParseZone(data, name); },
        [](const ZoneDocument& doc) { return FormatZone(doc); });
    ASSERT_TRUE(open->readFromDisk().ok());
    int m = 0;
    while (m < open->document().commandCount() && open->document().command(m).type != 'M') {
        ++m;
    }
    ASSERT_LT(m, open->document().commandCount());
    ZoneCommand& first = open->document().command(m);
    const std::int32_t mobile = first.arg1;
    first.arg1 = 3999;
    first.raw.clear(); // written anew
    const int line = first.line;
    globals_.documents->add(open);

    startMain();
    dialogs_.choose(QString::fromStdString(server_.string())); // asked the first time only
    QWidget* window = boot();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().endsWith(
        QStringLiteral(": 1 SYSERR line; the server exited with status 0")))
        << window->windowTitle().toStdString();
    auto* list = Child<QTreeWidget>(window, QStringLiteral("listFindings"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(row(window, 0).mid(0, 4),
              (QStringList{QStringLiteral("error"), QStringLiteral("zon/30.zon"),
                           QString::number(line), QStringLiteral("server-boot")}));
    EXPECT_TRUE(row(window, 0)[4].contains(QStringLiteral("Invalid vnum 3999, cmd disabled")))
        << row(window, 0)[4].toStdString();
    EXPECT_EQ(Bytes(zone), onDisk);

    // Put right, the world boots clean; the server's folder is not asked again.
    first.arg1 = mobile;
    const std::size_t asked = dialogs_.requests().size();
    boot();
    EXPECT_EQ(dialogs_.requests().size(), asked + 1) << "only the world was asked";
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(": Booted with no SYSERR")));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(fs::exists(server_ / "lib") && !fs::exists(server_ / "lib" / "world"))
        << "the server's own lib folder has no world put in it";
}

TEST_P(BootInServer, AFolderWithoutTheServerProgramIsRefused) {
    startMain();
    dialogs_.choose(QString::fromStdString(world_.string())); // no bin/circle there
    EXPECT_TRUE(trigger(QStringLiteral("menuToolsBootCheck")));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_TRUE(messages_.last().text.contains(QStringLiteral("no server program bin/circle")));
    EXPECT_EQ(FindWindow(QStringLiteral("formWorldCheck")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Servers, BootInServer, ::testing::Values(CircleMud, TbaMud),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zw::test
