#include "core/Result.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    zw::Error error;
    const char* expected;
};

TEST(ErrorFormat, NamesFileLineAndMessage) {
    const FormatCase cases[] = {
        {{"30.wld", 12, "expected the sector type as a number, found 'x'"},
         "30.wld line 12: expected the sector type as a number, found 'x'"},
        {{"30.mob", 0, "Permission denied"}, "30.mob: Permission denied"},
        {{"7.obj", 1, "expected '#' and a number, found 'x'"},
         "7.obj line 1: expected '#' and a number, found 'x'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zw::FormatError(c.error), c.expected);
    }
}

} // namespace
