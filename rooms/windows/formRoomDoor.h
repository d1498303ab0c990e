#pragma once

#include "rooms/records/RoomRecord.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/Globals.h"
#include "toolkit/ZoneWindow.h"

#include <QString>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zw {

class formRoom;

// "Door Properties": the destination, door flag, key, keyword list and description of
// one exit of the room being edited. Done stores them into the exit in the table and
// hands the panel back to the room editor.
class formRoomDoor : public ZoneWindow {
    Q_OBJECT
public:
    formRoomDoor(Globals& globals, formRoom& editor);

    // Fills the dialog from exit `direction` of room `room`; `toVNum` is the destination
    // the editor's field holds.
    void SetupForm(int room, int direction, const QString& directionText, std::int32_t toVNum);
    // Resets the fields to the destination given and no door.
    void ClearAll();

    bool isChanged() const { return changed_; }

private:
    ExitRecord& exit();
    void nowhereClicked();
    void noKeyClicked();
    void doorFlagClicked(int code);
    void doneClicked();
    void cancel();
    void clearAllAsked();

    Globals& globals_;
    formRoom& editor_;

    QLineEdit* textFromVNum_;
    QLineEdit* textDirection_;
    QLineEdit* textToVNum_;
    QCheckBox* checkNowhere_;
    std::unique_ptr<OptionGroup> doorFlags_;
    QCheckBox* checkNoKey_;
    QLineEdit* textKeyVNum_;
    QLineEdit* textKeywords_;
    QPlainTextEdit* textDesc_;
    QPushButton* buttonDone_;
    QPushButton* buttonCancel_;
    QPushButton* buttonClearAll_;

    bool changed_ = false;
    int room_ = 0;
    int direction_ = 0;
    std::int16_t doorFlag_ = 0;
    std::int32_t given_ = 0;
    // Whether Nowhere and No Key set a number aside when checked (an empty field gives
    // none, and unchecking then brings back an empty field).
    bool toSetAside_ = false;
    bool keySetAside_ = false;
    // The destination and key Nowhere and No Key set aside, to bring back when unchecked.
    std::int32_t savedToVnum_ = 0;
    std::int32_t savedKeyVnum_ = 0;
};

} // namespace zw
