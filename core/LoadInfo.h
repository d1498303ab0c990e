#pragma once

#include "core/LineEnd.h"

namespace zw {

// What a reader hands back besides the records it put into the table.
struct LoadInfo {
    int count = 0;                     // records read into places 0 .. count-1
    LineEnd lineEnd = NativeLineEnd(); // style of the file read, kept by the next write
};

} // namespace zw
