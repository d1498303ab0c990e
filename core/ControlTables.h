#pragma once

namespace zw {

// One flag: its letter in the flag string, its check box's objectName and caption.
struct FlagDef {
    char letter;
    const char* objectName;
    const char* caption;
};

// One code of an option group: its value, its option button's objectName and caption.
struct OptionDef {
    int code;
    const char* objectName;
    const char* caption;
};

} // namespace zw
