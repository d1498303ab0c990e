#pragma once

#include "toolkit/ZoneWindow.h"
#include "zones/records/ZonePreview.h"

#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace zw {

// What the zone holds once the server has reset it, as a read-only tree (see
// PreviewBoot): after the boot, or one reset later, as `comboMoment` chooses; under it,
// what the server may do otherwise than the tree shows.
class formZonePreview : public ZoneWindow {
    Q_OBJECT
public:
    formZonePreview();

    // Shows the trees of the zone file `fileName` after the boot and at the next reset,
    // every line open; `placement` says where the boot puts the zone ("" when its index
    // names it, as usual).
    void SetupForm(const QString& fileName, std::vector<PreviewNode> boot,
                   std::vector<PreviewNode> next, const QString& placement = {});

private:
    void showMoment();

    QComboBox* comboMoment_;
    QTreeWidget* treePreview_;
    QLabel* labelNotes_;
    QPushButton* buttonClose_;
    std::vector<PreviewNode> boot_;
    std::vector<PreviewNode> next_;
    QString placement_;
};

} // namespace zw
