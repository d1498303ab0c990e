#pragma once

#include "core/Result.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// How many entries each kind of the recent-files list has.
inline constexpr int RecentPerKind = 4;

// The files chosen most recently in the file dialog, four of each kind, most recent first.
// The kinds are those of the windows' kinds table, numbered in its order. Entry i of kind
// k is its caption (the bare file name), whether its menu item is shown, and the directory
// RecentDirs[k * 4 + i] with its trailing separator. The entries in use form a run from
// entry 0 of each kind.
class RecentList {
public:
    // A list of `kinds` kinds.
    explicit RecentList(int kinds);

    static int place(int kind, int entry) { return kind * RecentPerKind + entry; }
    int kindCount() const { return kinds_; }

    const QString& caption(int kind, int entry) const { return captions_[place(kind, entry)]; }
    bool visible(int kind, int entry) const { return visible_[place(kind, entry)]; }
    const QString& directory(int kind, int entry) const { return RecentDirs[place(kind, entry)]; }

    // What the entry's menu item shows: its file name, and when another shown entry of its
    // kind has the same name, an em dash and as much of its folder's trailing path as tells
    // them apart, at least its last two components ("30.wld — circle/wld").
    QString menuText(int kind, int entry) const;
    // The entry's file with its folder, in the platform's form: the menu item's tooltip.
    QString fullPath(int kind, int entry) const;

    // Reads the text of recent.dat (UTF-8, as the platform's file names are) into an empty
    // list: one line per entry, the kind, the quoted directory and the quoted name. A line that
    // cannot be read (a kind that is not a number, a line cut short by the end of the file) ends
    // the reading and keeps what was read before it; a kind the list does not have, a fifth entry
    // of a kind, or an entry that repeats an earlier one of its kind (the same directory and name),
    // is skipped.
    void Load(std::string_view data);

    // Puts the file at the top of its kind's list. A file already listed (the same
    // directory and name) moves up from its place, so the list holds each file once;
    // otherwise the others move down one place and the former fourth entry is dropped.
    void Update(int kind, const QString& directory, const QString& title);

    // The text of recent.dat: each kind in order, each from entry 0 to 3, every entry whose
    // directory is not empty, lines ended by CR LF. A value holding a double quote or a
    // line break has no form in the file; its entry is shown but not written.
    std::string Format() const;

    // One place more than the entries; the last one is never used.
    std::vector<QString> RecentDirs;

private:
    int kinds_;
    std::vector<QString> captions_;
    std::vector<bool> visible_;
};

// Where recent.dat lives: the platform's per-user configuration folder of the program.
QString RecentFilePath();

// Fills `list` from the file at `path`; a missing file leaves the list empty.
void LoadRecentFile(const QString& path, RecentList& list);

// Writes the list to `path` atomically, creating its folder first. The error names the
// file and the system's reason.
Status SaveRecentFile(const QString& path, const RecentList& list);

} // namespace zw
