// tbaMUD's stock trigger and quest files (ZW_TBA_WORLD_DIR with trg/ and qst/): each reads
// with as many records as it has "#" lines, is written back as read byte for byte, and in
// the canonical form (which is what tbaMUD's savers wrote them in) the same again; an edit
// of one field of a record changes that field's line and no other.

#include "CoreTestSupport.h"
#include "quests/records/QuestWriter.h"
#include "triggers/records/TriggerWriter.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace zw;
using zw::test::ReadBytes;
using zw::test::WorldFiles;
using zw::test::Written;
namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t lf = text.find('\n', from);
        const std::size_t end = lf == std::string::npos ? text.size() : lf;
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// The numbers of the lines (1-based) in which `a` and `b`, of as many lines, differ.
std::vector<int> DifferingLines(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = Lines(a);
    const std::vector<std::string> y = Lines(b);
    EXPECT_EQ(x.size(), y.size());
    std::vector<int> differ;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i] != y[i]) {
            differ.push_back(static_cast<int>(i) + 1);
        }
    }
    return differ;
}

class TbaStockScripts : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ZW_TBA_WORLD_DIR");
        if (dir == nullptr || *dir == '\0') {
            GTEST_SKIP() << "ZW_TBA_WORLD_DIR is not set: tbaMUD's stock trigger and quest "
                            "files were not read";
        }
        world_ = dir;
    }

    // Reads every file of `folder` with `kind` and checks it; `edit` changes one field
    // of a record, which changes one line of the record's canonical text. Returns the
    // number of records read.
    template <typename Record>
    int RoundTrip(const RecordKind<Record>& kind, const char* folder, int& files,
                  const std::function<void(Record&)>& edit) {
        int records = 0;
        for (const fs::path& path : WorldFiles(world_ / folder, folder)) {
            const std::string name = path.filename().string();
            SCOPED_TRACE(name);
            const std::string original = ReadBytes(path);
            const Result<Document<Record>> read = kind.parse(original, name);
            EXPECT_TRUE(read.ok()) << FormatError(read.error());
            if (!read.ok()) {
                continue;
            }
            ++files;
            const Document<Record>& document = read.value();
            records += document.size();
            EXPECT_EQ(document.size(), zw::test::RecordLinesBeforeDollar(path));
            EXPECT_EQ(document.dialect, Dialect::Tba);
            EXPECT_EQ(Written(FormatDocument(kind, document, 0, WriteForm::Faithful)), original);
            const std::string canonical =
                Written(FormatDocument(kind, document, 0, WriteForm::Canonical));
            EXPECT_EQ(canonical, original);
            zw::test::ExpectRewriteIsStable(kind, document, name, 0);

            // One field of every record changed, one record at a time: only that line of
            // the file changes.
            int firstLine = 1;
            for (int i = 0; i < document.size(); ++i) {
                Document<Record> edited = document;
                auto& entry = edited.entries[static_cast<std::size_t>(i)];
                edit(entry.record);
                entry.edited = true;
                const std::vector<int> inRecord =
                    DifferingLines(FormatRecord(kind, document[i], 0, LineEnd::LF, Dialect::Tba),
                                   FormatRecord(kind, entry.record, 0, LineEnd::LF, Dialect::Tba));
                EXPECT_EQ(inRecord.size(), 1u);
                if (inRecord.size() != 1) {
                    continue;
                }
                const int editedLine = inRecord.front();
                const std::string text = Written(FormatDocument(kind, edited, 0));
                // The record's canonical text is its bytes: its "#" line is the first one
                // of them that is not passed over.
                const std::string_view raw =
                    document.raw(document.entries[static_cast<std::size_t>(i)]);
                int skipped = 0;
                for (const std::string& line : Lines(std::string(raw))) {
                    if (line.starts_with('#')) {
                        break;
                    }
                    ++skipped;
                }
                EXPECT_EQ(DifferingLines(text, original),
                          std::vector<int>{firstLine + skipped + editedLine - 1})
                    << kind.noun << " " << document[i].vnum;
                const Result<Document<Record>> back = kind.parse(text, name);
                EXPECT_TRUE(back.ok()) << FormatError(back.error());
                EXPECT_TRUE(back.ok() && back.value()[i] == entry.record);
                firstLine += static_cast<int>(std::count(raw.begin(), raw.end(), '\n'));
            }
        }
        return records;
    }

    fs::path world_;
};

TEST_F(TbaStockScripts, TriggerFiles) {
    int files = 0;
    const int triggers = RoundTrip<TriggerRecord>(TriggerFile, "trg", files,
                                                  [](TriggerRecord& t) { t.numericArg += 7; });
    EXPECT_EQ(files, 189);
    EXPECT_EQ(triggers, 1461);
}

TEST_F(TbaStockScripts, TriggerNamesEditedAlone) {
    int files = 0;
    RoundTrip<TriggerRecord>(TriggerFile, "trg", files,
                             [](TriggerRecord& t) { t.name += " (edited)"; });
    EXPECT_EQ(files, 189);
}

TEST_F(TbaStockScripts, QuestNamesEditedAlone) {
    int files = 0;
    RoundTrip<QuestRecord>(QuestFile, "qst", files, [](QuestRecord& q) { q.name = "Mice"; });
    EXPECT_EQ(files, 8);
}

TEST_F(TbaStockScripts, QuestFiles) {
    int files = 0;
    const int quests =
        RoundTrip<QuestRecord>(QuestFile, "qst", files, [](QuestRecord& q) { q.gold += 5; });
    EXPECT_EQ(files, 8);
    EXPECT_EQ(quests, 1);
}

} // namespace
