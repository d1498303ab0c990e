#include "worlds/windows/formWorldCheck.h"

#include "toolkit/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace zw {
namespace {

enum Column { SeverityColumn, FileColumn, LineColumn, CheckColumn, MessageColumn, ColumnCount };
constexpr std::array<const char*, ColumnCount> Headers = {"Severity", "File", "Line", "Check",
                                                          "Message"};
constexpr int FindingRole = Qt::UserRole;
constexpr int OrderRole = Qt::UserRole + 1;

// A line of the list: the severity sorts by weight (errors first) and the line by number.
class FindingItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, OrderRole);
        if (mine.isValid()) {
            const int theirs = other.data(column, OrderRole).toInt();
            if (mine.toInt() != theirs) {
                return mine.toInt() < theirs;
            }
            return data(FileColumn, Qt::DisplayRole).toString() <
                   other.data(FileColumn, Qt::DisplayRole).toString();
        }
        return QTreeWidgetItem::operator<(other);
    }
};

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

formWorldCheck::formWorldCheck(std::function<void(const Finding&)> open) : open_(std::move(open)) {
    setObjectName(QStringLiteral("formWorldCheck"));
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Check World"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("editFilter"));
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("labelCounts"));
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    top->addWidget(counts_);
    layout->addLayout(top);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progressRead"));
    progress_->setVisible(false);
    layout->addWidget(progress_);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("listFindings"));
    list_->setColumnCount(ColumnCount);
    QStringList headers;
    for (const char* header : Headers) {
        headers << QString::fromLatin1(header);
    }
    list_->setHeaderLabels(headers);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSortingEnabled(true);
    list_->sortByColumn(SeverityColumn, Qt::AscendingOrder);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);

    connect(filter_, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openItem(item); });
    setFixedSize(960, 540);
}

void formWorldCheck::fileChanged(const std::string& path) {
    if (folder_.isEmpty() || recheckDue_) {
        return;
    }
    const QString changed = QDir::cleanPath(QFileInfo(FromFsPath(path)).absoluteFilePath());
    const QString world = QDir::cleanPath(QFileInfo(folder_).absoluteFilePath());
    if (!changed.startsWith(world + QLatin1Char('/'))) {
        return;
    }
    recheckDue_ = true;
    QTimer::singleShot(0, this, [this] {
        recheckDue_ = false;
        // The folder read before reads again; one that went away keeps the findings shown.
        (void)check(folder_);
    });
}

Status formWorldCheck::check(const QString& folder) {
    folder_ = folder;
    progress_->setValue(0);
    progress_->setVisible(true);
    const WorldProgress progress = [this](int done, int total) {
        // Called from the reading threads too; the window is drawn from its own.
        if (QThread::currentThread() == thread()) {
            progress_->setMaximum(total);
            progress_->setValue(done);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };
    const Result<World> world = ReadWorld(ToFsPath(folder), progress);
    progress_->setVisible(false);
    if (!world) {
        return world.error();
    }
    progress_->setMaximum(static_cast<int>(world.value().files.size()));
    progress_->setValue(progress_->maximum());
    findings_ = CheckWorld(world.value());
    setWindowTitle(QStringLiteral("Check World - ") + folder);

    list_->setSortingEnabled(false);
    list_->clear();
    for (std::size_t i = 0; i < findings_.size(); ++i) {
        const Finding& finding = findings_[i];
        auto* item = new FindingItem(list_);
        item->setText(SeverityColumn, QString::fromLatin1(SeverityName(finding.severity)));
        item->setData(SeverityColumn, OrderRole, static_cast<int>(finding.severity));
        item->setText(FileColumn, Latin1(finding.name));
        item->setText(LineColumn, finding.line > 0 ? QString::number(finding.line) : QString());
        item->setData(LineColumn, OrderRole, finding.line);
        item->setText(CheckColumn, QString::fromLatin1(finding.check.c_str()));
        item->setText(MessageColumn, Latin1(EscapeControlBytes(finding.message)));
        item->setData(SeverityColumn, FindingRole, static_cast<int>(i));
    }
    list_->setSortingEnabled(true);
    for (int c = 0; c < MessageColumn; ++c) {
        list_->resizeColumnToContents(c);
    }
    applyFilter();
    return Done{};
}

void formWorldCheck::applyFilter() {
    const QString text = filter_->text().trimmed();
    std::array<int, 3> counts{};
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        bool shown = text.isEmpty();
        for (int c = 0; c < ColumnCount && !shown; ++c) {
            shown = item->text(c).contains(text, Qt::CaseInsensitive);
        }
        item->setHidden(!shown);
        if (shown) {
            ++counts[static_cast<std::size_t>(item->data(SeverityColumn, OrderRole).toInt())];
        }
    }
    counts_->setText(QStringLiteral("%1 errors, %2 warnings, %3 notes")
                         .arg(counts[0])
                         .arg(counts[1])
                         .arg(counts[2]));
}

void formWorldCheck::openItem(QTreeWidgetItem* item) {
    if (item == nullptr || !open_) {
        return;
    }
    const int index = item->data(SeverityColumn, FindingRole).toInt();
    if (index >= 0 && index < static_cast<int>(findings_.size())) {
        open_(findings_[static_cast<std::size_t>(index)]);
    }
}

} // namespace zw
