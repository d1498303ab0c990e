#pragma once

#include "core/Dialect.h"
#include "worlds/names/ZoneNames.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace zw {

struct Globals;

// The triggers of a tbaMUD world as the pickers offer them: by number, each with its name
// and what it attaches to.
using TriggerNames = std::map<std::int32_t, ZoneNames::Trigger>;

// "Mobile", "Object", "Room": what a trigger of attach type `attachType` attaches to.
QString AttachWord(std::int32_t attachType);
// What is wrong with attaching trigger `vnum` to a record of `attachType`, in the
// builder's words, or an empty text: a trigger no file holds, or one of another kind
// (the server attaches it all the same, and reads its types as those of the record's
// kind).
QString TriggerProblem(const TriggerNames& triggers, std::int32_t vnum, std::int32_t attachType);
// "1200 Sunrise greeting": a trigger as a picker or a list line shows it.
QString TriggerLine(const TriggerNames& triggers, std::int32_t vnum);
// Fills `picker` with the triggers of `attachType`, by number and name; typing a number
// or a part of a name into it offers the entries that hold it.
void FillTriggerPicker(QComboBox* picker, const TriggerNames& triggers, std::int32_t attachType);
// Makes `picker` a picker that finds as the builder types (editable, no insertion, the
// entries that hold the text offered).
void MakeFindingPicker(QComboBox* picker);

// The "Triggers" frame of an editor of a tbaMUD file: the record's triggers in file order
// ("listTriggers"), each with its name, a number field ("textTrigger") with a picker of
// the world's triggers of the record's kind ("comboTrigger"), and "Add" and "Remove"
// buttons ("buttonAddTrigger", "buttonRemoveTrigger"). Add puts the field's number after
// the selected trigger (or last); Remove takes the selected one out. A trigger of another
// kind, or one no file of the world holds, is marked on its line and told in
// "labelTriggerWarning", as is the number typed before it is added.
class TriggerList {
public:
    // `attachType`: what the records of the editor are (0 a mobile, 1 an object, 2 a room).
    TriggerList(QWidget* parent, Globals& globals, std::int32_t attachType);

    QGroupBox* frame() const { return frame_; }

    // Called after every change the builder makes to the list.
    void onChanged(std::function<void()> handler) { changed_ = std::move(handler); }

    // The file of the record: the triggers are those of its world, read when the file is
    // another than before and again whenever a trigger file open in the program changes.
    void setFile(const std::string& path);
    // Shows `triggers`.
    void show(const Triggers& triggers);
    // The triggers the list shows, in its order.
    Triggers triggers() const;

private:
    void add();
    void remove();
    void readNames();
    void showNames();
    void showLine(QListWidgetItem* item);
    void showWarning();

    Globals& globals_;
    const std::int32_t attachType_;
    QGroupBox* frame_;
    QListWidget* list_;
    QLineEdit* number_;
    QComboBox* picker_;
    QPushButton* add_;
    QPushButton* remove_;
    QLabel* warning_;
    std::function<void()> changed_;
    std::string path_;
    TriggerNames names_;
};

} // namespace zw
