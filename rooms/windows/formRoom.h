#pragma once

#include "core/FlagString.h"
#include "rooms/records/RoomRecord.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/TriggerList.h"
#include "toolkit/WorldNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zw {

class formZoneMap;

// The room editor: the shared record workflow with a room's name, description, sector,
// flags, the six exits with their door buttons, and the extra descriptions button.
class formRoom : public DocumentEditor<RoomRecord> {
    Q_OBJECT
public:
    // Opens the zone map beside the window (its Map button), or brings it to the front.
    void openMap();
    explicit formRoom(Globals& globals);
    ~formRoom() override;

    void ClearAll() override;
    // The dialect of the new file NewFile made (CircleMUD 3 until told).
    void setNewFileDialect(Dialect dialect) override;
    // Unchecks the six exit boxes (their fields keep their text).
    void ClearExits();
    // Unchecks the flag boxes.
    void ClearBitV();
    // Fills the exits panel from the working copy: every direction whose destination is
    // not 0 is checked and shows it; the others are left as they are.
    void ParseExits();
    // Selects the sector option of the working copy (none for a code without an option,
    // which is then kept).
    void ParseSecType();
    // Checks the flag boxes of the working copy.
    void ParseBitV();
    // The flag string the boxes give, keeping the flags of the loaded room that have no
    // box; the loaded string itself, as written, when the boxes say what it says.
    std::string CalculateBitV() const;
    // Store the exits panel into the working copy.
    void SaveExits();
    void KillExits(int direction);

    // What the VNum field shows (the door dialog displays it).
    QString vnumText() const;

protected:
    void fillFields() override;
    void applyNewDefaults() override;
    void onFinished() override;
    void afterLoad() override;
    void applyNewFileDefaults() override;
    QString invalidField() const override;
    void storeFields() override;
    QString itemLine(int index) const override;

private:
    struct ExitRow {
        QCheckBox* check = nullptr;
        QLineEdit* field = nullptr;
        QLabel* name = nullptr; // the destination's name, or why it has none
        QPushButton* door = nullptr;
        QLabel* doorMark = nullptr; // what door the exit has
        QPushButton* wayBack = nullptr;
    };

    // Shows the fields of the document's dialect and sets its "~" rule.
    void showDialectFields();
    void nameOrVNumChanged();
    void descChanged();
    void exitClicked(int direction);
    void exitFieldChanged(int direction);
    void updateDoorButton(int direction);
    void openDoor(int direction);
    void openExtraDescs();
    // Shows the row's destination name, door mark and Way Back as the row now stands.
    void showExitRow(int direction);
    void showExitRows();
    // Way Back: saves the room on the window and, in the same step, gives the destination
    // the exit that leads back (the reverse direction, the same door, keywords and key),
    // in whichever file of the world holds it.
    void makeWayBack(int direction);
    // The names of the world's rooms, read again when a file of the world changes.
    NamesOfWorld* worldNames_ = nullptr;
    // The other room files a Way Back changed, held open so that their histories (which
    // hold the other half of each such step) last as long as this window.
    std::vector<std::shared_ptr<OpenFile>> wayBackFiles_;
    ExitRow& row(int direction) { return rows_[static_cast<std::size_t>(direction)]; }

    QLineEdit* textName_;
    QPlainTextEdit* textDesc_;
    std::unique_ptr<OptionGroup> sectors_;
    std::unique_ptr<FlagBoxes> flags_;
    QPushButton* buttonClearBits_;
    QPushButton* buttonClearExits_;
    QPushButton* buttonExtraDescs_;
    std::array<ExitRow, AllDirectionCount> rows_{}; // indexed by direction number
    // tbaMUD's diagonal exits: the box that shows their rows, and the note that the
    // server loads them only with its diagonal_dirs setting on.
    QCheckBox* checkDiagonals_;
    QLabel* labelDiagonals_;
    void showDiagonals(bool shown);
    std::unique_ptr<TriggerList> triggers_; // shown for a tbaMUD file only

    // The selected sector: the clicked option's code, or the loaded room's code when it
    // has no option.
    std::int16_t sector_ = 0;
    // The loaded room's flags; those without a box are written back after the boxed ones.
    FlagBits loadedFlags_ = 0;
    std::string loadedFlagString_;

    // ---- The zone map ----------------------------------------------------------------
    // Map opens the map of the file beside the editor; a room clicked there is loaded
    // (asking first when the window has unsaved edits); a room loaded, saved or deleted
    // here is selected there, and the map follows every change of the file.
    void mapRoomClicked(std::int32_t vnum);
    // Shows room `vnum`, which the map changed, unless the window holds edits.
    void mapRoomEdited(std::int32_t vnum);
    // The number of the room on the window, or -1 for a new one.
    std::int32_t loadedRoomVnum() const;

    QPushButton* buttonMap_;
    std::unique_ptr<formZoneMap> map_;
};

} // namespace zw
