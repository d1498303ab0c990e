#pragma once

#include "core/FlagString.h"
#include "toolkit/EditingSession.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/Globals.h"
#include "toolkit/WorldNames.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneChecks.h"
#include "zones/records/ZoneDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace zw {

class ZoneCommandFields;

// The zone editor: a zone reset file's header and its commands, on the shared editing
// session. The list shows the commands in words with the names read from the world files
// around the zone file; a command is edited in the command fields below the header
// (ZoneCommandFields) and stored by Save, which writes the file, as do Delete, Move Up
// and Move Down, each a step of the file's history. Every write is read back, so that
// the document holds the file's lines as written and their numbers. The checks run at
// Open (one message listing every finding) and at Save (the saved command's findings);
// Preview shows what the zone holds after the world's boot and at its next reset, the
// world's other zones run in boot order (as their open editors hold them, else as on
// disk).
class formZone : public EditingSession {
    Q_OBJECT
public:
    using File = OpenDocument<ZoneDocument>;

    explicit formZone(Globals& globals);
    ~formZone() override;

    void NewFile(int zone) override;
    void setNewFileDialect(Dialect dialect) override;
    Status LoadFile(int zone) override;

    // Shows command `index` in the command fields.
    void LoadCommand(int index);
    void Save() override;
    // Clears the command fields.
    void ClearCommand();

    // The document of the open file (an empty one before a file is open).
    const ZoneDocument& document() const;
    const ZoneNames& names() const { return worldNames_->names(); }
    // Shows the command at the finding's line (the header: none), selected in the list.
    void showFinding(const Finding& finding) override;
    // The recovered header and command fields as unsaved edits: `copy` holds the zone file
    // as the Save would have written it and the command on the fields (-1: none), which
    // was new when that file holds one command more than this one.
    bool restoreWorkingCopy(const WorkingCopy& copy) override;

protected:
    void showEvent(QShowEvent* event) override;
    void onFinished() override;

    // The list: the commands in words; Move Up and Move Down follow its selection.
    int itemCount() const override;
    QString itemLine(int index) const override;
    void selectionChanged() override;
    // New, Edit, Delete and Clear All work on the command fields.
    void newItem() override;
    void editSelected() override;
    void deleteSelected() override;
    void clearAllAsked() override;
    // After an undo or redo the window shows the command the step concerned.
    void showAfterStep(const HistoryStep* step, bool back) override;
    // The header and the command on the fields, as the file the Save would write.
    std::optional<WorkingCopy> workingCopy() override;

private:
    // Opens the file of `zone`: read (or shared), or a new one.
    Status open(int zone, bool fresh);
    void buildHeader();
    void fillHeader();
    void fillHeader(const ZoneHeader& h);
    Dialect dialect() const;
    void dialectChosen();
    void updateDialectFields();
    QString invalidFields() const;
    void storeHeader(ZoneHeader& header) const;
    // The edits of the window: a command's fields (with the header) or the header alone.
    void commandEdited();
    void headerEdited();
    // The step that makes `splice` and, when given, puts `header` in the document's
    // header; `rowBefore` and `row` are the commands the window shows after an undo and a
    // redo (-1: none). The change is not made yet.
    HistoryStep makeStep(ZoneSplice splice, std::optional<ZoneHeader> header, int rowBefore,
                         int row);
    // Commits `step`, its change made, as "<verb> <what>"; the status line says "<done>
    // <what>".
    bool commitAs(HistoryStep step, const QString& verb, const QString& done, const QString& what);
    void moveSelected(int by);
    void openPreview();
    QString commandTitle(const ZoneCommand& command, int index) const;

    std::shared_ptr<File> shared_;
    NamesOfWorld* worldNames_;
    std::vector<ZoneFinding> openFindings_;
    bool findingsShown_ = true;
    bool neverSaved_ = false;
    bool commandChanged_ = false; // the command fields not saved
    int current_ = -1;            // the command on the fields; -1: a new one
    int insertAt_ = 0;            // where a new command goes

    QLineEdit* textName_;
    QLineEdit* textBuilders_;
    QLineEdit* textBottom_;
    QLineEdit* textTop_;
    QLineEdit* textLifespan_;
    QLineEdit* textMinLevel_;
    QLineEdit* textMaxLevel_;
    QGroupBox* frameDialect_;
    QGroupBox* frameZoneFlags_;
    QGroupBox* frameLevels_;
    std::unique_ptr<OptionGroup> dialects_;
    std::unique_ptr<OptionGroup> resetModes_;
    std::unique_ptr<FlagBoxes> zoneFlags_;
    FlagBits loadedFlags_ = 0;

    std::unique_ptr<ZoneCommandFields> command_;
    bool filling_ = false;

    QPushButton* buttonMoveUp_;
    QPushButton* buttonMoveDown_;
    QPushButton* buttonPreview_;
};

} // namespace zw
