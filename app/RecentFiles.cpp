/*
 * Keeps the recent-files list in memory and moves it to and from recent.dat. Load appends entries
 * in file order and Format writes them in list order, so a saved list comes back with the same
 * order. Captions, shown marks and directories sit in parallel vectors indexed by place(), and
 * each change must touch all three.
 */
#include "app/RecentFiles.h"

#include "core/TextReader.h"
#include "toolkit/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace zw {
namespace {

// Whether `value` can stand between the double quotes of a recent.dat field.
bool Quotable(const QString& value) {
    return !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\r')) &&
           !value.contains(QLatin1Char('\n'));
}

// The folder names of `directory`, outermost first.
QStringList FolderNames(const QString& directory) {
    // Skipping empty parts drops the leading root as well as the trailing separator: "/srv/wld/"
    // gives "srv" and "wld".
    return QDir::fromNativeSeparators(directory).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The last `count` names of `names` (all of them when it has fewer), joined as a path.
QString TrailingPath(const QStringList& names, qsizetype count) {
    return names.mid(std::max<qsizetype>(0, names.size() - count)).join(QLatin1Char('/'));
}

} // namespace

// With 7 kinds there are 28 captions and 29 directories. Every entry starts out not shown.
RecentList::RecentList(int kinds)
    : RecentDirs(static_cast<std::size_t>(kinds * RecentPerKind + 1)), kinds_(kinds),
      captions_(static_cast<std::size_t>(kinds * RecentPerKind)),
      visible_(static_cast<std::size_t>(kinds * RecentPerKind)) {}

void RecentList::Load(std::string_view data) {
    std::vector<int> used(static_cast<std::size_t>(kinds_));
    try {
        TextReader in(data, "recent.dat");
        while (!in.atEnd()) {
            const int line = in.line();
            const std::string_view kindText = in.ReadField("the kind");
            const int kind = ToInt16(in, line, kindText, "the kind");
            const std::string dir(in.ReadField("the directory"));
            const std::string name(in.ReadField("the file name"));
            // All three fields have been read by now, so skipping an entry still leaves the reader
            // at the next one. The range test comes first because kind indexes used.
            if (kind < 0 || kind >= kinds_ ||
                used[static_cast<std::size_t>(kind)] >= RecentPerKind) {
                continue;
            }
            const QString caption = FromFsPath(name);
            const QString directory = FromFsPath(dir);
            bool listed = false;
            int& count = used[static_cast<std::size_t>(kind)];
            for (int i = 0; i < count; ++i) {
                listed = listed || (captions_[place(kind, i)] == caption &&
                                    RecentDirs[place(kind, i)] == directory);
            }
            if (listed) {
                continue;
            }
            // The second entry of kind 2 goes to place 2 * 4 + 1 = 9. Nothing is stored before the
            // whole entry has been read, so a broken line leaves no half-filled place.
            const int at = place(kind, count++);
            captions_[at] = caption;
            visible_[at] = true;
            RecentDirs[at] = directory;
        }
    } catch (const ParseError&) {
        // A damaged line ends the list; the entries before it stay.
    }
}

void RecentList::Update(int kind, const QString& directory, const QString& title) {
    if (kind < 0 || kind >= kinds_) {
        return;
    }
    // The entry that makes room: the file's own, or else the last one.
    int freed = RecentPerKind - 1;
    // In a list A, B, C, D, choosing C frees place 2 and gives C, A, B, D. Choosing a new file E
    // frees place 3 and gives E, A, B, C.
    for (int i = 0; i < RecentPerKind; ++i) {
        if (visible(kind, i) && caption(kind, i) == title &&
            RecentDirs[place(kind, i)] == directory) {
            freed = i;
            break;
        }
    }
    // Runs from the freed place upwards, so each entry is copied before it is overwritten. Places
    // not in use are moved too, which keeps the shown entries together at the top.
    for (int i = freed; i >= 1; --i) {
        captions_[place(kind, i)] = captions_[place(kind, i - 1)];
        visible_[place(kind, i)] = visible_[place(kind, i - 1)];
        RecentDirs[place(kind, i)] = RecentDirs[place(kind, i - 1)];
    }
    captions_[place(kind, 0)] = title;
    visible_[place(kind, 0)] = true;
    RecentDirs[place(kind, 0)] = directory;
}

QString RecentList::menuText(int kind, int entry) const {
    const QString& name = caption(kind, entry);
    std::vector<QStringList> others;
    for (int i = 0; i < RecentPerKind; ++i) {
        if (i != entry && visible(kind, i) && caption(kind, i) == name) {
            others.push_back(FolderNames(directory(kind, i)));
        }
    }
    if (others.empty()) {
        return name;
    }
    const QStringList own = FolderNames(directory(kind, entry));
    qsizetype count = 2;
    // Reads count by reference, so each call compares the folders at the current length.
    const auto clashes = [&] {
        return std::any_of(others.begin(), others.end(), [&](const QStringList& other) {
            return TrailingPath(other, count) == TrailingPath(own, count);
        });
    };
    // For /a/x/wld and /b/x/wld the two-name tail "x/wld" is the same, so count grows to 3 and
    // "a/x/wld" is shown. The loop ends at the latest when the entry's own names run out.
    while (count < own.size() && clashes()) {
        ++count;
    }
    QString folder = TrailingPath(own, count);
    if (clashes()) {
        // The other folder ends in this whole one: the root tells them apart.
        folder = QDir::fromNativeSeparators(QDir::cleanPath(directory(kind, entry)));
    }
    return name + QStringLiteral(" \u2014 ") + QDir::toNativeSeparators(folder);
}

QString RecentList::fullPath(int kind, int entry) const {
    return QDir::toNativeSeparators(directory(kind, entry) + caption(kind, entry));
}

std::string RecentList::Format() const {
    std::string text;
    for (int kind = 0; kind < kinds_; ++kind) {
        for (int i = 0; i < RecentPerKind; ++i) {
            const QString& dir = directory(kind, i);
            const QString& name = caption(kind, i);
            // A place not in use has an empty directory, so this test also passes over the
            // unfilled ones.
            if (dir.isEmpty() || !Quotable(dir) || !Quotable(name)) {
                continue;
            }
            text += std::to_string(kind);
            text += ",\"";
            text += ToFsPath(dir);
            text += "\",\"";
            text += ToFsPath(name);
            text += "\"\r\n";
        }
    }
    return text;
}

// Qt builds this folder from the application's names, so those must be set before the first call.
QString RecentFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("recent.dat"));
}

void LoadRecentFile(const QString& path, RecentList& list) {
    if (!QFileInfo::exists(path)) {
        return;
    }
    const Result<std::string> data = ReadWholeFile(ToFsPath(path));
    // A file that cannot be read leaves the list as it was, and the caller is not told.
    if (data) {
        list.Load(data.value());
    }
}

Status SaveRecentFile(const QString& path, const RecentList& list) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there, so only a real failure ends the save
    // here.
    if (!QDir().mkpath(folder)) {
        return Error{"recent.dat", 0,
                     "cannot create the folder " + QDir::toNativeSeparators(folder).toStdString()};
    }
    return WriteFileAtomically(ToFsPath(path), list.Format());
}

} // namespace zw
