// Mobiles: small files the servers load, load with a SYSERR or refuse, each read by the
// editor as the server of its dialect reads it (ServerRows.h).

#include "server/ServerRows.h"

#include <gtest/gtest.h>

namespace zw::test::server {
namespace {

using Mobiles = Document<MobileRecord>;

// A mobile file of mobile 5000, its lines after the "#5000" line, and the "$" line.
std::string MobileFileOf(const std::string& lines) {
    return "#5000\n" + lines + "$\n";
}

// A mobile's texts (lines 2 to 7) and its lines after the flags line (lines 9 to 11).
const std::string Texts = "fido~\na fido~\nA fido is here.\n~\nA mangy dog.\n~\n";
const std::string Numbers = "1 20 10 1d1+1 1d2+0\n0 0\n8 8 1\n";
const std::string SimpleMobile = Texts + "0 0 0 S\n" + Numbers;
const std::string TbaFlags = "0 0 0 0 0 0 0 0 0 E\n";
const std::string TbaMobile = Texts + TbaFlags + Numbers;

const MobileRecord& First(const ReadDocument& read) {
    static const MobileRecord none;
    const Mobiles& mobiles = As<Mobiles>(read);
    EXPECT_GE(mobiles.size(), 1);
    return mobiles.size() > 0 ? mobiles[0] : none;
}

const Row MobileRows[] = {
    {"Mobile", "mob", Dialect::Circle, MobileFileOf(SimpleMobile), Loads(),
     Reads([](const ReadDocument& read) {
         const MobileRecord& mobile = First(read);
         EXPECT_EQ(mobile.vnum, 5000);
         EXPECT_EQ(mobile.mobType, "S");
         EXPECT_EQ(mobile.hitPointDice, "1d1+1");
         EXPECT_EQ(mobile.bareHandDamage, "1d2+0");
     })},
    {"TbaMobile", "mob", Dialect::Tba,
     MobileFileOf(TbaMobile + "Str: 18\nDex: 14\nSavingPara: 5\nE\n"), Loads(),
     Reads([](const ReadDocument& read) {
         const MobileRecord& mobile = First(read);
         EXPECT_EQ(mobile.strength, 18);
         EXPECT_EQ(mobile.savingPara, 5);
     })},
    {"DiceWithSigns", "mob", Dialect::Circle,
     MobileFileOf(Texts + "0 0 0 S\n1 20 10 1d6+-1 +2d+8++0\n0 0\n8 8 1\n"), Loads(),
     Reads([](const ReadDocument& read) {
         EXPECT_EQ(First(read).hitPointDice, "1d6+-1");
         EXPECT_EQ(First(read).bareHandDamage, "+2d+8++0");
     })},
};
INSTANTIATE_TEST_SUITE_P(Mobiles, ServerRows, ::testing::ValuesIn(MobileRows),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zw::test::server
