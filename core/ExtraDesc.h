#pragma once

#include <string>
#include <vector>

namespace zw {

// One extra description: a keyword list and the text shown for it. Rooms and objects
// hold them (ExtraDescLines.h reads and writes their "E" blocks).
struct ExtraDescRecord {
    std::string keywords;
    std::string description;
    bool descriptionClosesText = false; // its "~" closed its last line ("text~"); written so

    bool operator==(const ExtraDescRecord&) const = default;
};
using ExtraDescs = std::vector<ExtraDescRecord>;

} // namespace zw
