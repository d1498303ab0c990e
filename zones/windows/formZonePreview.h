#pragma once

#include "toolkit/ZoneWindow.h"
#include "zones/records/ZonePreview.h"

#include <vector>

class QPushButton;
class QTreeWidget;

namespace zw {

// What one reset of the zone creates, as a read-only tree (see PreviewReset).
class formZonePreview : public ZoneWindow {
    Q_OBJECT
public:
    formZonePreview();

    // Shows the tree of the zone file `fileName`, every line open.
    void SetupForm(const QString& fileName, const std::vector<PreviewNode>& tree);

private:
    QTreeWidget* treePreview_;
    QPushButton* buttonClose_;
};

} // namespace zw
