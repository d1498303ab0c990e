/*
 * Lists the versions kept of one file, shows which lines each save changed and puts a chosen
 * version back through the editing session. fill() loads the kept versions, their bytes and the
 * file as it is now; selecting a row then runs showChanges(), and the Restore button runs
 * restore(). The list rows, versions_ and bytes_ share one index, so fill() renews them together.
 * The file's changed signal runs fill() again while the window is open.
 */
#include "toolkit/formFileHistory.h"

#include "core/FileChanges.h"
#include "core/FileRead.h"
#include "toolkit/EditingSession.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/OpenDocuments.h"
#include "toolkit/Widgets.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

namespace zw {

namespace {

// "2027-01-04 07:17:58", in the builder's local time.
QString LocalTime(std::chrono::system_clock::time_point when) {
    // The format stops at whole seconds, so 1500 ms after the epoch shows as second 01, and two
    // saves within one second show the same time.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// The session must have a file open, because the pointer is dereferenced at once. Both the session
// and the file are held by reference and must outlive this window.
formFileHistory::formFileHistory(EditingSession& editor)
    : editor_(editor), file_(*editor.openFile()) {
    setObjectName(QStringLiteral("formFileHistory"));
    setWindowTitle(QStringLiteral("File History - %1").arg(file_.fileName()));

    labelFile_ = MakeLabel(this, "labelFile", "");
    labelFile_->setText(file_.displayPath());
    labelFile_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* frameVersions = MakeFrame(this, "frameVersions", "Versions Kept Before Each Save");
    listVersions_ = MakeList(frameVersions, QStringLiteral("listVersions"));
    (new QVBoxLayout(frameVersions))->addWidget(listVersions_);

    auto* frameChanges = MakeFrame(this, "frameChanges", "What That Save Changed");
    textChanges_ = new QPlainTextEdit(frameChanges);
    textChanges_->setObjectName(QStringLiteral("textChanges"));
    textChanges_->setReadOnly(true);
    // Without wrapping, each line of the diff stays on one row and long ones scroll sideways.
    textChanges_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textChanges_->setMinimumSize(560, 220);
    UseFixedFont(textChanges_);
    (new QVBoxLayout(frameChanges))->addWidget(textChanges_);

    labelStatus_ = MakeWrappingLabel(this, "labelStatus");

    buttonRestore_ = MakeButton(this, "buttonRestore", "Restore");
    buttonClose_ = MakeButton(this, "buttonClose", "Close");
    // Stays off until showChanges() finds a selected row.
    buttonRestore_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFile_);
    // The stretch factors 1 and 2 share spare height between list and diff: of 90 spare pixels
    // about 30 go to the list and 60 to the diff.
    layout->addWidget(frameVersions, 1);
    layout->addWidget(frameChanges, 2);
    layout->addWidget(labelStatus_);
    layout->addLayout(MakeButtonRow({buttonRestore_}, {buttonClose_}));

    // Connected before the first fill(), so that the row selected there already shows its changes.
    connect(listVersions_, &QListWidget::itemSelectionChanged, this, [this] { showChanges(); });
    connect(buttonRestore_, &QPushButton::clicked, this, [this] { restore(); });
    connect(buttonClose_, &QPushButton::clicked, this, [this] { finish(); });
    // Every write of the file (here, in the editor, an undo) keeps a version more.
    connect(&file_, &OpenFile::changed, this, [this] { fill(); });
    setEscapeButton(buttonClose_);
    setFrameCloseButton(buttonClose_);

    fill();
    setDefaultSize();
}

// Reads the texts back from the list itself, so the lines are exactly those on screen; the result
// is empty when no version is kept.
QStringList formFileHistory::versionLines() const {
    QStringList lines;
    for (int i = 0; i < listVersions_->count(); ++i) {
        lines << listVersions_->item(i)->text();
    }
    return lines;
}

void formFileHistory::fill() {
    // Remembers the place in the list across the refill; with nothing selected (-1) it becomes row
    // 0, the newest.
    const int row = std::max(selectedRow(), 0);
    versions_ = file_.versions();
    bytes_.clear();
    const Result<std::string> now = ReadWholeFile(file_.path());
    current_ = now ? now.value() : std::string();
    listVersions_->clear();
    // Pushes one entry for each version, whatever the read gives, so that bytes_[i] always belongs
    // to versions_[i].
    for (const KeptVersion& version : versions_) {
        const Result<std::string> read = ReadVersion(version);
        bytes_.push_back(read ? read.value() : std::string());
    }
    // With three versions, row 0 is compared with current_, row 1 with bytes_[0] and row 2 with
    // bytes_[1], so each line tells what a single save did.
    for (std::size_t i = 0; i < versions_.size(); ++i) {
        const int at = static_cast<int>(i);
        const std::string changes = DescribeChanges(ChangedRecords(bytes_[i], successor(at)));
        auto* item = new QListWidgetItem(LocalTime(versions_[i].replaced) + QStringLiteral("   ") +
                                         QString::fromStdString(changes));
        item->setToolTip(
            QStringLiteral("The file as it was before the save of %1, which %2")
                .arg(LocalTime(versions_[i].replaced), QString::fromStdString(changes)));
        listVersions_->addItem(item);
    }
    if (versions_.empty()) {
        labelStatus_->setText(QStringLiteral("No version kept yet: each save keeps the file as it "
                                             "was before."));
        // No row gets selected on this path, so the diff is cleared and Restore disabled by a
        // direct call.
        showChanges();
        return;
    }
    // Clamps to the last row when the list got shorter: a remembered row 4 with three versions
    // left becomes row 2. Selecting it is what runs showChanges().
    listVersions_->setCurrentRow(std::min(row, listVersions_->count() - 1));
}

// `row` must be a valid index of bytes_. The reference lasts only until the next fill(), which
// replaces both sources.
const std::string& formFileHistory::successor(int row) const {
    return row == 0 ? current_ : bytes_[static_cast<std::size_t>(row - 1)];
}

// Gives -1 unless exactly one row is selected; callers take a negative row as no selection.
int formFileHistory::selectedRow() const {
    const auto selected = listVersions_->selectedItems();
    return selected.size() == 1 ? listVersions_->row(selected.constFirst()) : -1;
}

void formFileHistory::showChanges() {
    const int row = selectedRow();
    buttonRestore_->setEnabled(row >= 0);
    if (row < 0) {
        textChanges_->clear();
        return;
    }
    const std::string& before = bytes_[static_cast<std::size_t>(row)];
    const std::string diff = FormatDiff(DiffLines(before, successor(row)));
    // An empty diff gets a sentence of its own, so that an empty box means only that no version is
    // selected.
    textChanges_->setPlainText(diff.empty() ? QStringLiteral("(no line changed)")
                                            : ToDisplay(diff));
}

void formFileHistory::restore() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    // Taken before the restore, because writing the file can run fill(), which replaces versions_
    // and may move the rows.
    const QString when = LocalTime(versions_[static_cast<std::size_t>(row)].replaced);
    const QString text = QStringLiteral("Restore %1 of %2").arg(file_.fileName(), when);
    if (editor_.restoreVersion(bytes_[static_cast<std::size_t>(row)], text)) {
        labelStatus_->setText(
            QStringLiteral("Restored %1 as it was before the save of %2. Undo in the editor "
                           "takes the restore back.")
                .arg(file_.fileName(), when));
    }
}

} // namespace zw
