#pragma once

#include "objects/records/ObjectRecord.h"
#include "toolkit/Globals.h"
#include "toolkit/ZoneWindow.h"

#include <QList>
#include <QString>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace zw {

class RecordEditor;
class formObject;
struct ValueFieldDef;

// "Object Values": the four type-dependent values of the object the editor is editing,
// shown in the terms of the type chosen in the editor (a light's duration, a weapon's
// dice and attack type, a container's capacity, state and key, ...). All nine frames are
// shown; only the frame of the type is enabled. Done writes the values of that type into
// the record at the editor's index and marks the editor changed; the spell, liquid,
// weapon-type and container-state buttons open pickers that write their code back into
// the field beside them.
class formObjectValues : public ZoneWindow {
    Q_OBJECT
public:
    formObjectValues(Globals& globals, formObject& editor);
    ~formObjectValues() override;

    // Edits the values of record `index` as type `type` shows them (the editor's current
    // index and selected type).
    void SetupForm(int index, int type);
    // Enables the frame of `type` and fills its fields from the record.
    void ParseValues(int type);
    // Writes the fields of the type into the record; false (after saying which field is
    // wrong) when a field holds no whole number, and then nothing is written.
    bool SaveValues();
    // Marks the dialog changed.
    void HasChanged() { changed_ = true; }
    // Empties the fields of the active frame and unchecks its boxes.
    void ClearAll();

    // Puts a picker's code into the field of that objectName, as a decimal number. Writing
    // the text the field already shows changes nothing.
    void PutCode(const QString& fieldName, int code);

    bool isChanged() const { return changed_; }
    int objectType() const { return type_; }

private:
    struct Field {
        const ValueFieldDef* def = nullptr;
        QLineEdit* text = nullptr;
        QGroupBox* frame = nullptr;
    };
    struct Frame {
        QGroupBox* box = nullptr;
        QCheckBox* check = nullptr;
        QList<int> fields; // indices into fields_
    };

    ObjectRecord& record();
    QLineEdit* field(const char* objectName) const;
    void eternalClicked();
    void openPicker(const ValueFieldDef& def);
    void doneClicked();
    void cancel();
    void clearAllAsked();

    Globals& globals_;
    formObject& editor_;

    QList<Field> fields_;
    QList<Frame> frames_;
    QCheckBox* checkEternal_ = nullptr;
    QLineEdit* textLightDuration_ = nullptr;

    bool changed_ = false;
    int index_ = 0;
    int type_ = 0;
    int active_ = -1; // the frame of the type in frames_, or -1
    // Whether checking Eternal set a duration aside in the record.
    bool durationSetAside_ = false;
};

} // namespace zw
