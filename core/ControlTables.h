#pragma once

#include <array>
#include <cstddef>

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

// The rows of `first` followed by those of `more`: the table of a dialect that only adds
// rows to the other's.
template <typename Def, std::size_t N, std::size_t M>
constexpr std::array<Def, N + M> Joined(const std::array<Def, N>& first,
                                        const std::array<Def, M>& more) {
    std::array<Def, N + M> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = first[i];
    }
    for (std::size_t i = 0; i < M; ++i) {
        rows[N + i] = more[i];
    }
    return rows;
}

} // namespace zw
