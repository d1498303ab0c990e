#pragma once

#include "shops/records/ShopMessages.h"
#include "shops/records/ShopRecord.h"
#include "toolkit/Globals.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/WorldNames.h"
#include "worlds/names/ZoneNames.h"

#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QShowEvent;

namespace zw {

class OptionGroup;
class ShopFields;

// The shop editor: the shared record workflow over a zone's shop file, its shops listed
// by number and keeper (the keeper's name read from the world around the shop file), one
// shop at a time in the fields (ShopFields). Save checks the shop first: its messages,
// factors and hours refuse it; a keeper, product or room no file read holds is a
// question, asked together with what the world checks would call an error. At Open, one
// message names by line each message of the file that breaks the message rules. A new
// file's server is chosen on the window until its first Save.
class formShop : public DocumentEditor<ShopRecord> {
    Q_OBJECT
public:
    explicit formShop(Globals& globals);
    ~formShop() override;

    void ClearAll() override;
    void setNewFileDialect(Dialect dialect) override;
    const ZoneNames& names() const { return worldNames_->names(); }
    // Shows the shop the finding is about, selected in the list.
    void showFinding(const Finding& finding) override;

protected:
    void showEvent(QShowEvent* event) override;

    Result<std::shared_ptr<OpenFile>> openDocument(const std::string& path, int zone,
                                                   bool fresh) override;
    void afterLoad() override;
    ZoneSpan recordSpan(int zone) const override;
    void newWorking() override;
    void applyNewDefaults() override;
    void applyNewFileDefaults() override;
    void fillFields() override;
    QString invalidField() const override;
    void storeFields() override;
    bool saveAccepted(QStringList& problems) override;
    void afterSave() override;
    bool asksBeforeReplacing() const override { return false; }
    void showCaption() override;
    QString itemLine(int index) const override;
    void showAfterStep(const HistoryStep* step, bool back) override;
    void documentChanged(const DocumentChange& change) override;

private:
    // Shows the document's dialect on the Server options, which can change it only while
    // `choosable` (a new file before its first Save).
    void showDialect(bool choosable);
    void chooseDialect(Dialect dialect);

    NamesOfWorld* worldNames_;
    std::vector<MessageFinding> openFindings_;
    bool findingsShown_ = true;

    std::unique_ptr<ShopFields> fields_;
    QGroupBox* frameDialect_;
    std::unique_ptr<OptionGroup> dialects_;
};

} // namespace zw
