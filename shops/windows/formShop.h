#pragma once

#include "shops/records/ShopMessages.h"
#include "shops/records/ShopRecord.h"
#include "toolkit/FileOnDisk.h"
#include "toolkit/FileWindow.h"
#include "toolkit/Globals.h"
#include "worlds/names/ZoneNames.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QStatusBar;
class QUndoStack;

namespace zw {

class OptionGroup;
class ShopFields;

// The shop editor: the shops of a zone's shop file, listed by number and keeper (the
// keeper's name read from the mobile files around the shop file), one shop at a time in
// the fields (ShopFields) as a working copy. Save checks the copy (its messages, factors
// and hours refuse it; a keeper, product or room no file read holds is a question),
// stores it into the shop of its number (asking first) or adds it, and writes the whole
// file, in which every other shop keeps its bytes; Delete writes the file too. A file
// another program changed since it was read or written here is not written over
// unasked. At Open, one message names by line each message of the file that breaks the
// message rules. Every Save and Delete is a step of the file's history, which undo and
// redo write back while the window is open.
class formShop : public FileWindow {
    Q_OBJECT
public:
    explicit formShop(Globals& globals);
    ~formShop() override;

    void NewFile(int zone) override;
    Status LoadFile(int zone) override;
    QString filePath() const override;

    // Shows shop `index` of the file in the fields.
    void LoadShop(int index);
    void Save();
    // Sets the changed flag and enables Save.
    void HasChanged();

    // The history of the file's changes while the window is open: every Save and Delete
    // is a step. Undo writes the file back to its state before the last step, Redo to
    // its state after it; each asks New's question first when the fields hold unsaved
    // edits, and a failed write changes nothing and says why. Reading the file clears it.
    QUndoStack& history() { return *history_; }
    void Undo();
    void Redo();
    // What the last Save, Delete, undo or redo did ("Saved Shop 3000"), as the status line
    // shows it.
    QString lastAction() const;

    const ShopDocument& document() const { return doc_; }
    const ZoneNames& names() const { return names_; }
    bool isChanged() const override { return changed_; }
    // Shows the shop the finding is about, selected in the list.
    void showFinding(const Finding& finding) override;

protected:
    void showEvent(QShowEvent* event) override;
    void onFinished() override;
    bool holdsUnsavedEdits() const override { return changed_; }
    QString unsavedWhat() const override { return QStringLiteral("Shop"); }

private:
    void fillList();
    void showFileStatus();
    // Records a step of the history, "Save Shop 3000" or "Delete Shop 3000": the document
    // `before` the command and as it is now.
    enum class Step { Save, Delete };
    void recordStep(Step step, std::int32_t vnum, const ShopDocument& before);
    // Moves one step back or forward in the history, writing the file.
    void moveInHistory(bool back);
    // Shows the shop of `vnum` where the document holds it, else the shop at `index` or
    // the nearest one; a new shop when the file holds none.
    void showShopAfterStep(std::int32_t vnum, int index);
    void showCaption();
    // Shows the document's dialect on the Server options, which can change it only while
    // `choosable` (a new file before its first Save).
    void showDialect(bool choosable);
    void chooseDialect(Dialect dialect);
    void updateListButtons();
    int selectedRow() const;
    bool discardAsked();
    // A new shop in the fields, with the defaults of a new shop.
    void startNewShop(std::int32_t vnum);
    // Reads the file into the document; on an error nothing is kept.
    Status readFile();
    // Writes `next` and reads it back into the window; false (and nothing changed) when
    // the write failed or did not happen.
    bool writeDocument(const ShopDocument& next);
    // Reads the file again for the question about another program's change.
    void reload();
    // Asks about the Save's findings and the errors the world checks would find with the
    // file saved (`worldErrors`), in one question; false when the Save stops.
    bool checkAccepted(const ShopRecord& shop, const QStringList& worldErrors);
    void newShop();
    void editSelected();
    void deleteSelected();
    void clearAllAsked();
    void doneClicked();
    void cancel();

    // Reads the file of the zone in the folder; on an error nothing is kept.
    Status readZoneFile();

    Globals& globals_;
    int zone_ = 0;
    QString folder_; // the folder of the file, with its trailing separator
    FileOnDisk file_;
    ShopDocument doc_;
    ZoneNames names_;
    std::vector<MessageFinding> openFindings_;
    bool findingsShown_ = true;
    bool changed_ = false;
    int current_ = -1; // the shop on the fields: an index of the document, -1 for a new one

    QLineEdit* textFind_;
    QListWidget* listShops_;
    QLabel* labelNames_;
    std::unique_ptr<ShopFields> fields_;
    QGroupBox* frameDialect_;
    std::unique_ptr<OptionGroup> dialects_;
    QPushButton* buttonNew_;
    QPushButton* buttonSave_;
    QPushButton* buttonEdit_;
    QPushButton* buttonDelete_;
    QPushButton* buttonClearAll_;
    QPushButton* buttonDone_;
    QPushButton* buttonCancel_;
    QStatusBar* statusLine_;
    QLabel* labelFile_;
    QUndoStack* history_;
};

} // namespace zw
