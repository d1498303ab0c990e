#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace zw {

struct FileDialogRequest {
    QString title;
    QString filter; // "World files (*.wld)|*.wld": description, bar, pattern
    // The filters to choose from, each as `filter` is written; empty: `filter` alone. The
    // dialog starts with `filter` selected.
    QStringList filters;
    // With `filters`: the filter to select whenever the builder enters a folder (as
    // `filter` is written), so that the choice follows the files already there; unset,
    // the selection stays as the builder left it.
    std::function<QString(const QString& folder)> filterOfFolder;
    QString defaultSuffix; // ".wld"
    QString initialDir;
    QString initialName;    // the file name the dialog proposes in initialDir; empty: none
    bool saveStyle = false; // true: a name that does not exist yet may be typed
    // With saveStyle: choosing a file that exists asks whether to replace it first (Qt's
    // own question), and a No goes back to the choice.
    bool confirmOverwrite = false;
    bool folder = false; // true: a folder is chosen, not a file
};

struct FileChoice {
    QString fullName; // with its directory
    QString bareName; // without it
    QString filter;   // the filter left selected, as the request writes it
};

// The file dialog goes through the current service: production shows Qt's own
// QFileDialog; the UI tests install a scripted one.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // nullopt when the builder cancels.
    virtual std::optional<FileChoice> choose(QWidget* parent, const FileDialogRequest& request) = 0;
};

FileDialogService& FileDialogs();
void SetFileDialogService(FileDialogService* service); // nullptr: production

} // namespace zw
