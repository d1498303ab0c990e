#pragma once

#include "core/FlagString.h"
#include "toolkit/FileOnDisk.h"
#include "toolkit/FileWindow.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/Globals.h"
#include "worlds/names/ZoneNames.h"
#include "zones/records/ZoneChecks.h"
#include "zones/records/ZoneDocument.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QStatusBar;
class QUndoStack;

namespace zw {

class ZoneCommandFields;

// The zone editor: a zone reset file's header and its commands. The list shows the
// commands in words with the names read from the world files around the zone file;
// a command is edited in the command fields below the header (ZoneCommandFields) and
// stored by Save,
// which writes the whole file, as do Delete, Move Up and Move Down. The checks run at
// Open (one message listing every finding) and at Save (the saved command's findings);
// Preview shows what one reset creates. Every write is a step of the window's history,
// which Undo and Redo walk; the status line names the file and the last step.
class formZone : public FileWindow {
    Q_OBJECT
public:
    explicit formZone(Globals& globals);
    ~formZone() override;

    void NewFile(int zone) override;
    Status LoadFile(int zone) override;
    QString filePath() const override;

    // Shows command `index` in the command fields.
    void LoadCommand(int index);
    void Save();
    void HasChanged();
    // Sets the changed flag for an edit of the header alone.
    void headerChanged();
    // Clears the command fields.
    void ClearCommand();

    const ZoneDocument& document() const { return doc_; }
    const ZoneNames& names() const { return names_; }
    bool isChanged() const override { return changed_; }
    // Shows the command at the finding's line (the header: none), selected in the list.
    void showFinding(const Finding& finding) override;

    // The history of the file's changes while the window is open: every Save, Delete,
    // Move Up and Move Down is a step. Undo writes the file back to its state before the
    // last step, Redo to its state after it; each asks New's question first when the
    // window holds unsaved edits, and a failed write changes nothing and says why. Reading
    // the file again clears it.
    QUndoStack& history() { return *history_; }
    void Undo();
    void Redo();
    // What the last step, undo or redo did ("Saved Zone 30"), as the status line shows it.
    QString lastAction() const;

protected:
    void showEvent(QShowEvent* event) override;
    void onFinished() override;
    bool holdsUnsavedEdits() const override { return changed_; }
    QString unsavedWhat() const override { return QStringLiteral("Zone"); }

private:
    void buildHeader();
    void fillHeader();
    void fillList();
    void updateListButtons();
    int selectedRow() const;
    Dialect dialect() const;
    void updateDialectFields();
    QString invalidFields() const;
    void storeHeader(ZoneHeader& header) const;
    // Writes `next` and reads it back into the window; false (and nothing changed) when
    // the write failed or the builder did not let it replace another program's changes.
    bool writeDocument(const ZoneDocument& next);
    // Reads the file again for the question about another program's change.
    void reload();
    std::string diskPath() const;
    void showFileStatus();
    // Whether the builder lets the unsaved edits go (New's question).
    bool discardAsked();
    // A function that puts `doc` back as the document and `row` as the command the window
    // shows after an undo or redo (-1: none).
    std::function<void()> restoreTo(ZoneDocument doc, int row);
    // Records a step of the history ("Save Zone 30"; the status line says "Saved Zone
    // 30"): the document before it, with the command shown then, and as it is now.
    void recordStep(const QString& verb, const QString& done, const QString& what,
                    const ZoneDocument& before, int rowBefore, int rowAfter);
    // Moves one step back or forward in the history, writing the file.
    void moveInHistory(bool back);
    void newCommand();
    void editSelected();
    void deleteSelected();
    void moveSelected(int by);
    void clearAllAsked();
    void doneClicked();
    void cancel();
    void openPreview();
    QString commandTitle(const ZoneCommand& command, int index) const;

    // Reads the file of the zone in the folder; on an error nothing is kept.
    Status readZoneFile();

    Globals& globals_;
    int zone_ = 0;
    QString folder_; // the folder of the file, with its trailing separator
    ZoneDocument doc_;
    // What the file on disk held when it was last read or written here; none: no file
    // was there.
    FileOnDisk file_;
    ZoneNames names_;
    std::vector<ZoneFinding> openFindings_;
    bool findingsShown_ = true;
    bool neverSaved_ = false;
    bool changed_ = false;        // anything on the window not saved
    bool commandChanged_ = false; // the command fields not saved
    int current_ = -1;            // the command on the fields; -1: a new one
    int insertAt_ = 0;            // where a new command goes

    QListWidget* listCommands_;
    QLineEdit* textFind_;
    QStatusBar* statusLine_;
    QLabel* labelFile_;
    QUndoStack* history_;
    int stepRow_ = -1; // the command an undone or redone step shows
    QLabel* labelNames_;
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

    QPushButton* buttonNew_;
    QPushButton* buttonSave_;
    QPushButton* buttonEdit_;
    QPushButton* buttonDelete_;
    QPushButton* buttonClearAll_;
    QPushButton* buttonMoveUp_;
    QPushButton* buttonMoveDown_;
    QPushButton* buttonPreview_;
    QPushButton* buttonDone_;
    QPushButton* buttonCancel_;
};

} // namespace zw
