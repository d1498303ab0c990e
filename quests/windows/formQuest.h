#pragma once

#include "core/FlagString.h"
#include "quests/records/QuestRecord.h"
#include "toolkit/Globals.h"
#include "toolkit/RecordEditor.h"

#include <QString>
#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace zw {

class FlagBoxes;
class OptionGroup;

// The quest editor: the shared record workflow over a zone's quest file (tbaMUD's
// autoquests), one quest at a time: its name and keywords, the three messages told when it
// is accepted, completed and abandoned, its type, questmaster, flags and target, the quests
// before and after it and the object it needs, its values (points, penalty, levels, time
// limit, the mobile to return to, quantity) and its rewards. Number fields take the ranges
// of the server's quest editor while the builder types; a number read stays as it was until
// edited. A text or a flag the builder did not touch is saved as read.
class formQuest : public TbaRecordEditor<QuestRecord, NewQuest> {
    Q_OBJECT
public:
    explicit formQuest(Globals& globals);
    ~formQuest() override;

    void ClearAll() override;

protected:
    void fillFields() override;
    QString invalidField() const override;
    void storeFields() override;
    QString itemLine(int index) const override;
    // Lists what the world checks find in the quests of the file opened.
    void afterLoad() override;
    // Asks, with what the Save would break, about the quest checks' findings the Save
    // would bring to the saved quest: a number it names that nothing holds, a questmaster
    // nothing puts in the game, a quest before or after it that does not name it back.
    bool saveAccepted(QStringList& problems) override;
    void afterSave() override;

private:
    // Lists the findings of the quest checks in the file as on disk.
    void showFindings();
    // Loads the quest a finding of the list is about, when the builder lets the edit go.
    void goToFinding(const QListWidgetItem* item);

    // A one-line or several-line text of the quest with what its field showed when filled:
    // a field left so keeps the quest's bytes.
    struct LineText {
        QLineEdit* field;
        std::string QuestRecord::*text;
        QString shown;
    };
    struct BoxText {
        QPlainTextEdit* box;
        std::string QuestRecord::*text;
        QString shown;
    };
    struct NumberField {
        QLineEdit* field;
        std::int32_t QuestRecord::*value;
        const char* caption;
    };

    QListWidget* listQuestFindings_;
    std::vector<LineText> lines_;
    std::vector<BoxText> boxes_;
    std::vector<NumberField> numbers_;
    std::unique_ptr<OptionGroup> types_;
    std::unique_ptr<FlagBoxes> flags_;
    // The flags as the boxes and the file have them: bits without a box stay here.
    FlagBits flagBits_ = 0;
};

} // namespace zw
