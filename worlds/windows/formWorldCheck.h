#pragma once

#include "worlds/checks/WorldChecks.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zw {

// The findings of the world checks over one world folder: a list sortable by severity,
// file and check, a filter, the count per severity of the whole check and of what the
// filter shows, and the selected finding whole below the list. A top-level window of its
// own, resizable, that stays usable beside the editor a double-click opens.
class formWorldCheck : public QWidget {
    Q_OBJECT
public:
    // `open` opens a finding's file in its editor at its record.
    explicit formWorldCheck(std::function<void(const Finding&)> open);

    // Reads and checks the world in `folder`, showing the progress while it reads; false
    // (with the error) when the folder cannot be read. The findings of another world than
    // the one shown start with the filter cleared.
    Status check(const QString& folder);

    // Shows that the world in `folder` is booting in the builder's server (Boot in
    // Server), with a busy progress bar, until showBoot.
    void showBooting(const QString& folder);
    // Shows `findings`, the SYSERR lines of the boot of the world in `folder`, with
    // `summary` (what the boot came to) in the title.
    void showBoot(const QString& folder, std::vector<Finding> findings, const QString& summary);

    const std::vector<Finding>& findings() const { return findings_; }
    // The folder checked last; empty before the first check.
    const QString& folder() const { return folder_; }

    // The file at `path` changed (a Save, a Delete, an undo or redo in an editor, another
    // program): when it lies in the world checked, the world is checked again, once the
    // events at hand are done.
    void fileChanged(const std::string& path);

private:
    // Lists `findings_`, the world's in `folder`.
    void fill(const QString& folder);
    void applyFilter();
    // The details line: the selected finding, if the filter shows it.
    void showDetails();
    void openItem(QTreeWidgetItem* item);

    std::function<void(const Finding&)> open_;
    QString folder_;
    QString checkedWorld_; // the folder whose findings are shown, cleaned
    bool recheckDue_ = false;
    bool booted_ = false; // the findings shown are a boot's, which a file change leaves
    std::vector<Finding> findings_;
    QTreeWidget* list_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* details_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

} // namespace zw
