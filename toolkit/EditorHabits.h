#pragma once

#include "core/Dialect.h"
#include "core/Result.h"
#include "toolkit/Globals.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QWidget;

namespace zw {

// What every editor window offers at the desk, shared by the record, zone and shop
// editors: the find box over its list, the keyboard, the status line and the steps of
// its file's history.

// The find box `textFind` for `list`: the list shows only the lines that hold the box's
// text (case-insensitive); Esc in the box empties it.
QLineEdit* MakeFindBox(QWidget* parent, QListWidget* list);
// Shows again only the lines of `list` that hold the text of `find` (after a refill).
void ApplyFind(const QLineEdit* find, QListWidget* list);

// Delete on `list` presses `button` when it is enabled.
void PressOnDelete(QListWidget* list, QPushButton* button);

// The keys of an editor: Ctrl+S presses Save (when enabled), Ctrl+N New, Ctrl+F goes to
// the find box, Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, wherever the focus is; only a
// text box that has typing of its own to undo (or redo) keeps Ctrl+Z (or its kin).
struct EditorKeys {
    QPushButton* save;
    QPushButton* add;
    QLineEdit* find;
    std::function<void()> undo;
    std::function<void()> redo;
};
void InstallEditorKeys(QWidget* window, EditorKeys keys);

// Orders Tab through `window` from its top left to its bottom right over the laid-out
// window (top to bottom, then left to right), every field before the buttons. Run it once
// the window stands.
void OrderTabs(QWidget* window);

// The status line along the bottom of an editor, `statusLine`, with the label
// `labelFile` naming the file and its dialect; its message says what the last command
// did.
struct StatusLine {
    QStatusBar* bar;
    QLabel* file;
};
StatusLine MakeStatusLine(QWidget* parent);
// "/mud/wld/30.wld  (CircleMUD 3)".
void ShowFileStatus(QLabel* label, const QString& path, Dialect dialect);

// Before a write over a file that another program changed since the window read or wrote
// it: asks "<fileName> was changed by another program since it was opened. Overwrite it,
// or reload it and lose this edit?". True for Overwrite; Reload runs `reload` (which reads
// the file again) and, like Cancel, gives false: nothing is written.
bool OverwriteChangedFile(QWidget* window, const QString& fileName,
                          const std::function<void()>& reload);
// Says that the file could not be read again, with the reader's error.
void ShowReloadFailed(QWidget* window, const QString& error);

// The error-level findings of the world checks that a Save writing `bytes` (as the
// editor formatted its document; nothing is checked when it could not) to the file at
// `path` would create about its record `vnum`, in the checks' words, one per line, for
// the Save's one question. The world is the one the file belongs to.
QStringList WorldCheckErrors(const Globals& globals, const std::string& path,
                             const Result<std::string>& bytes, std::int32_t vnum);

// The names of the rooms, mobiles and objects for the zone or shop file at `path`, from
// the world the Save checks keep (SaveChecker::namesOf): opening an editor reads again
// only the world's files that changed.
ZoneNames WorldNames(const Globals& globals, const std::string& path);

} // namespace zw
