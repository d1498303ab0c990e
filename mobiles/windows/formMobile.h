#pragma once

#include "mobiles/records/MobileRecord.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/TriggerList.h"

#include <QList>
#include <cstdint>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace zw {

// The mobile editor: the shared record workflow with a mobile's descriptions, numbers,
// hit-point and damage dice, gender and positions, and the buttons of its four dialogs
// (detailed description, action flags, affect flags, E-specs), which work on the record
// at the current index.
class formMobile : public DocumentEditor<MobileRecord> {
    Q_OBJECT
public:
    explicit formMobile(Globals& globals);
    ~formMobile() override;

    // A new, empty file of `zone`, its first mobile's boxes at their defaults.
    void NewMobile(int zone) { NewFile(zone); }
    // Shows the record at `index`.
    void LoadMobile(int index) { LoadRecord(index); }

    // Empties the 16 boxes and selects Neutral and both Standing options.
    void ClearAll() override;
    // The dialect of the new file NewFile made (CircleMUD 3 until told).
    void setNewFileDialect(Dialect dialect) override;
    // Cut the record's hit-point or bare-hand dice text into the three boxes of its row.
    void ParseMHP();
    void ParseBHD();
    // Select the option of the record's code; a code without an option selects none and
    // is kept by Save unless an option is chosen.
    void ParseGender();
    void ParseLPos();
    void ParseDPos();
    // The codes Save stores: the selected option's, or the loaded one when none is.
    std::int16_t CalculateGender() const;
    std::int16_t CalculateLPos() const;
    std::int16_t CalculateDPos() const;

protected:
    void fillFields() override;
    void applyNewDefaults() override;
    void applyNewFileDefaults() override;
    QString invalidField() const override;
    void storeFields() override;
    QString itemLine(int index) const override;

private:
    // An option group and the code of the loaded record, kept while no option is chosen.
    struct CodeGroup {
        std::unique_ptr<OptionGroup> options;
        std::int16_t loaded = 0;
        void parse(std::int16_t code);
        std::int16_t calculate() const;
    };
    // A row of dice boxes: count "d" size "+" bonus.
    struct DiceRow {
        QLineEdit* count = nullptr;
        QLineEdit* size = nullptr;
        QLineEdit* bonus = nullptr;
        void parse(const std::string& dice) const;
        std::string text() const;
    };

    void fieldChanged();
    // Shows the fields of the document's dialect and sets its "~" rule.
    void showDialectFields();
    void openDetailedDesc();
    void openActionFlags();
    void openAffectFlags();
    void openESpecs();

    std::unique_ptr<TriggerList> triggers_; // shown for a tbaMUD file only
    QLineEdit* textAlias_;
    QLineEdit* textSDesc_;
    QLineEdit* textLDesc_;
    QLineEdit* textLevel_;
    QLineEdit* textTHAC0_;
    QLineEdit* textAC_;
    QLineEdit* textAlign_;
    QLineEdit* textGold_;
    QLineEdit* textXP_;
    DiceRow hitPoints_;
    DiceRow damage_;
    // All 16 boxes, VNum first: Save is enabled only while every one holds text.
    QList<QLineEdit*> boxes_;
    CodeGroup gender_;
    CodeGroup loadPosition_;
    CodeGroup defaultPosition_;
    QPushButton* buttonDDesc_;
    QPushButton* buttonActionBitV_;
    QPushButton* buttonAffectBitV_;
    QPushButton* buttonESpecs_;
};

} // namespace zw
