/*
 * Shows a file dialog built from a request and returns the builder's choice. Callers go through
 * FileDialogs(), which hands out the service currentService points to, at first the Qt one. Its
 * choose gives Qt the filter descriptions, runs the dialog until it closes, and maps the
 * description left selected back to the request's own filter text.
 */
#include "toolkit/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zw {
namespace {

class QtFileDialogService final : public FileDialogService {
public:
    std::optional<FileChoice> choose(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.title, request.initialDir);
        dialog.setOption(QFileDialog::DontUseNativeDialog, false);
        // "World files (*.wld)|*.wld": Qt shows the description, whose pattern it uses.
        const QStringList filters =
            request.filters.isEmpty() ? QStringList{request.filter} : request.filters;
        QStringList descriptions;
        for (const QString& filter : filters) {
            descriptions << filter.section(QLatin1Char('|'), 0, 0);
        }
        dialog.setNameFilters(descriptions);
        dialog.selectNameFilter(request.filter.section(QLatin1Char('|'), 0, 0));
        if (request.filterOfFolder) {
            // The handler holds references to the dialog and the request; both last long enough,
            // since exec returns before choose does.
            QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog,
                             [&dialog, &request](const QString& folder) {
                                 dialog.selectNameFilter(request.filterOfFolder(folder).section(
                                     QLatin1Char('|'), 0, 0));
                             });
        }
        QString suffix = request.defaultSuffix;
        if (suffix.startsWith(QLatin1Char('.'))) {
            suffix.remove(0, 1);
        }
        dialog.setDefaultSuffix(suffix);
        // A folder request wins over saveStyle, which is not looked at then.
        if (request.folder) {
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly, true);
        } else if (request.saveStyle) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setOption(QFileDialog::ReadOnly, false);
        }
        if (!request.initialName.isEmpty()) {
            dialog.selectFile(request.initialName);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const QString full = dialog.selectedFiles().constFirst();
        // descriptions and filters share one order, so an index into one serves the other. If two
        // filters have the same description, the first is returned; if none matches, the request's
        // own filter is.
        const qsizetype chosen = descriptions.indexOf(dialog.selectedNameFilter());
        return FileChoice{full, QFileInfo(full).fileName(),
                          chosen < 0 ? request.filter : filters.at(chosen)};
    }
};

QtFileDialogService productionService;
FileDialogService* currentService = &productionService;

} // namespace

FileDialogService& FileDialogs() {
    return *currentService;
}

void SetFileDialogService(FileDialogService* service) {
    // The pointer is borrowed: whoever installs a service keeps it alive until another replaces
    // it.
    currentService = service ? service : &productionService;
}

} // namespace zw
