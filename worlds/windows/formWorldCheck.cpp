/*
 * Shows the findings about a world in a list that sorts and filters, whether they come from
 * CheckWorld or from a boot of the server. check() and showBoot() each replace findings_ and call
 * fill(), which makes the lines anew and ends in applyFilter() and showDetails(). Lines carry
 * their finding's index, so sorting or hiding them leaves findings_ as it is. booted_ tells which
 * source filled the list, and keeps fileChanged() from replacing a boot's findings with those of a
 * check.
 */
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
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace zw {
namespace {

// MessageColumn must stay the last real column: fill() fits every column before it to its
// contents, and the header stretches the last one.
enum Column { SeverityColumn, FileColumn, LineColumn, CheckColumn, MessageColumn, ColumnCount };
constexpr std::array<const char*, ColumnCount> Headers = {"Severity", "File", "Line", "Check",
                                                          "Message"};
// FindingRole holds the index into findings_ and OrderRole a number to sort by. Both are set on
// the severity column, so they need different roles.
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

// The message column: its text wraps at the column's width, and a line is as tall as its
// message needs (the tree view itself sizes every line for one line of text).
class WrappingDelegate : public QStyledItemDelegate {
public:
    // The view is also the parent, and so deletes the delegate; setting a delegate on a view does
    // not hand over ownership.
    explicit WrappingDelegate(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}

    // Adds to the one-line height what the wrapped text needs beyond one line. With a hint 19
    // high, a font 15 high and a message wrapping to 45, the line becomes 19 + (45 - 15) = 49
    // high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QSize single = QStyledItemDelegate::sizeHint(option, index);
        const QStyle* style = view_->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, view_) + 1;
        // Takes the text margin off both sides, so that the text is measured at about the width it
        // is drawn in. The lower bound of 1 keeps the width positive when the column is narrower
        // than its margins.
        const int width = std::max(1, view_->header()->sectionSize(index.column()) - 2 * margin);
        // The rectangle is made very tall so that only its width limits the text.
        const QRect text =
            item.fontMetrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, item.text);
        return {single.width(),
                single.height() + std::max(0, text.height() - item.fontMetrics.height())};
    }

protected:
    // The base class calls this for painting as well, so the text is drawn wrapped just as it was
    // measured, and is not cut short with dots.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideNone;
    }

private:
    QTreeView* view_;
};

// Each byte becomes one character, so bytes that are not valid UTF-8 still show. Passing the size
// keeps text after a zero byte.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "0 errors, 1 warning, 2 notes".
QString CountsText(const std::array<int, 3>& counts) {
    // Only 1 takes the singular: 0 gives "0 errors".
    const auto count = [](int n, const char* one, const char* many) {
        return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
    };
    return count(counts[0], "error", "errors") + QStringLiteral(", ") +
           count(counts[1], "warning", "warnings") + QStringLiteral(", ") +
           count(counts[2], "note", "notes");
}

// A finding whole, as the details line shows it: "wld/30.wld line 12: warning: room 3001:
// ... [missing-exit-room]" ("wld/30.wld: ..." for the file as a whole).
QString DetailsText(const Finding& finding) {
    // A line of 0 or less stands for the file as a whole and is left out.
    QString where = Latin1(finding.name);
    if (finding.line > 0) {
        where += QStringLiteral(" line ") + QString::number(finding.line);
    }
    return where + QStringLiteral(": ") + QString::fromLatin1(SeverityName(finding.severity)) +
           QStringLiteral(": ") + Latin1(EscapeControlBytes(finding.message)) +
           QStringLiteral(" [") + QString::fromLatin1(finding.check.c_str()) + QLatin1Char(']');
}

} // namespace

// The callback may be empty; openItem() then does nothing. The signals are connected last, once
// the widgets their handlers use exist.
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
    // A long message wraps within its column, its line as tall as it needs.
    list_->setWordWrap(true);
    list_->setItemDelegateForColumn(MessageColumn, new WrappingDelegate(list_));
    list_->setSortingEnabled(true);
    list_->sortByColumn(SeverityColumn, Qt::AscendingOrder);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);

    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("labelFindingDetails"));
    details_->setWordWrap(true);
    // Messages may quote text from the world files; without this, a label that finds markup in its
    // text would render it instead of showing it.
    details_->setTextFormat(Qt::PlainText);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for two lines is kept even when nothing is selected, so that the list above does not
    // shift with each short message.
    details_->setMinimumHeight(details_->fontMetrics().lineSpacing() * 2);
    details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(details_);

    connect(filter_, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openItem(item); });
    // The lines' heights follow the message column's width, which the window's size sets.
    connect(list_->header(), &QHeaderView::sectionResized, list_, [this](int column) {
        // Only this column's width changes how messages wrap; laying out again for the others
        // would be wasted work.
        if (column == MessageColumn) {
            list_->doItemsLayout();
        }
    });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { showDetails(); });
    resize(960, 540);
    setMinimumSize(480, 270);
}

// Does nothing before a first world is shown, while a recheck is already waiting, or while a
// boot's findings are listed, since a check would replace them.
void formWorldCheck::fileChanged(const std::string& path) {
    if (folder_.isEmpty() || recheckDue_ || booted_) {
        return;
    }
    const QString changed = QDir::cleanPath(QFileInfo(FromFsPath(path)).absoluteFilePath());
    const QString world = QDir::cleanPath(QFileInfo(folder_).absoluteFilePath());
    // The slash keeps a neighbour out: for /lib/world, the file /lib/world2/30.wld does not start
    // with "/lib/world/".
    if (!changed.startsWith(world + QLatin1Char('/'))) {
        return;
    }
    recheckDue_ = true;
    // Waits for the event loop, so several files written in one go lead to one check. With this
    // window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the check, which handles events while it reads: a change reported
        // meanwhile can then ask for another check.
        recheckDue_ = false;
        // The folder read before reads again; one that went away keeps the findings shown.
        (void)check(folder_);
    });
}

// When the read fails, the findings, list, title and booted_ stay as they were and the caller gets
// the error; folder_ already names the new folder.
Status formWorldCheck::check(const QString& folder) {
    folder_ = folder;
    progress_->setValue(0);
    progress_->setVisible(true);
    const WorldProgress progress = [this](int done, int total) {
        // Called from the reading threads too; the window is drawn from its own.
        if (QThread::currentThread() == thread()) {
            progress_->setMaximum(total);
            progress_->setValue(done);
            // Lets the bar repaint during the read but holds back clicks and keys, so the builder
            // cannot start something else in this window halfway through.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };
    const Result<World> world = ReadWorld(ToFsPath(folder), progress);
    progress_->setVisible(false);
    if (!world) {
        return world.error();
    }
    // Progress told from other threads is ignored above, so the bar may have stopped short; this
    // sets it to full.
    progress_->setMaximum(static_cast<int>(world.value().files.size()));
    progress_->setValue(progress_->maximum());
    findings_ = CheckWorld(world.value());
    // Lets fileChanged() check again after a boot's findings were shown.
    booted_ = false;
    setWindowTitle(QStringLiteral("Check World - ") + folder);
    fill(folder);
    return Done{};
}

// Touches only the title and the bar. The former findings stay listed and can still be opened
// until showBoot() replaces them.
void formWorldCheck::showBooting(const QString& folder) {
    setWindowTitle(QStringLiteral("Boot in Server - ") + folder + QStringLiteral(" (booting)"));
    progress_->setRange(0, 0); // busy: the server tells nothing until it ends
    progress_->setVisible(true);
}

void formWorldCheck::showBoot(const QString& folder, std::vector<Finding> findings,
                              const QString& summary) {
    // Any range other than 0 to 0 ends the busy display, which would otherwise still be set when
    // the bar is next shown.
    progress_->setRange(0, 1);
    progress_->setVisible(false);
    folder_ = folder;
    findings_ = std::move(findings);
    booted_ = true;
    setWindowTitle(QStringLiteral("Boot in Server - ") + folder + QStringLiteral(": ") + summary);
    fill(folder);
}

void formWorldCheck::fill(const QString& folder) {
    // Another world's findings start unfiltered; the same world checked again keeps the
    // filter the builder typed.
    const QString checkedWorld = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (checkedWorld != checkedWorld_) {
        // Unblocked, the clearing would run applyFilter() and showDetails() over the old lines,
        // whose indexes belong to findings already replaced.
        const QSignalBlocker quiet(filter_); // the list is filled anew below
        filter_->clear();
    }
    checkedWorld_ = checkedWorld;

    // With sorting on, lines would be put in place and moved while still being filled in. Turning
    // it on again below sorts them once, by the column the builder last chose.
    list_->setSortingEnabled(false);
    list_->clear();
    for (std::size_t i = 0; i < findings_.size(); ++i) {
        const Finding& finding = findings_[i];
        auto* item = new FindingItem(list_);
        item->setText(SeverityColumn, QString::fromLatin1(SeverityName(finding.severity)));
        // This number also picks the counter in applyFilter(), so it is needed for more than
        // sorting.
        item->setData(SeverityColumn, OrderRole, static_cast<int>(finding.severity));
        item->setText(FileColumn, Latin1(finding.name));
        item->setText(LineColumn, finding.line > 0 ? QString::number(finding.line) : QString());
        // Set even where the cell is blank, so that findings about a whole file sort by number
        // too, before those with a line.
        item->setData(LineColumn, OrderRole, finding.line);
        item->setText(CheckColumn, QString::fromLatin1(finding.check.c_str()));
        const QString message = Latin1(EscapeControlBytes(finding.message));
        item->setText(MessageColumn, message);
        item->setToolTip(MessageColumn, message);
        // The index holds only as long as findings_ is unchanged; whatever replaces the findings
        // must call fill() again.
        item->setData(SeverityColumn, FindingRole, static_cast<int>(i));
    }
    list_->setSortingEnabled(true);
    for (int c = 0; c < MessageColumn; ++c) {
        list_->resizeColumnToContents(c);
    }
    applyFilter();
}

void formWorldCheck::applyFilter() {
    const QString text = filter_->text().trimmed();
    // The slots follow the order CountsText() prints: errors, warnings, notes. Severity must keep
    // to the values 0 to 2, as they index these arrays directly.
    std::array<int, 3> counts{};
    std::array<int, 3> shownCounts{};
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        bool shown = text.isEmpty();
        for (int c = 0; c < ColumnCount && !shown; ++c) {
            shown = item->text(c).contains(text, Qt::CaseInsensitive);
        }
        item->setHidden(!shown);
        const auto severity =
            static_cast<std::size_t>(item->data(SeverityColumn, OrderRole).toInt());
        ++counts[severity];
        // With 2 errors and 1 warning, and a filter that matches one error, the label reads "2
        // errors, 1 warning, 0 notes; shown: 1 error, 0 warnings, 0 notes".
        if (shown) {
            ++shownCounts[severity];
        }
    }
    // The whole check, and with a filter typed, what the filter shows of it.
    counts_->setText(text.isEmpty() ? CountsText(counts)
                                    : CountsText(counts) + QStringLiteral("; shown: ") +
                                          CountsText(shownCounts));
    // The selected line may just have been hidden or shown, which changes no selection and so
    // gives no signal.
    showDetails();
}

void formWorldCheck::showDetails() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    QTreeWidgetItem* item = selected.isEmpty() ? nullptr : selected.constFirst();
    // A line hidden by the filter can still be selected; it counts as none, and the details go
    // blank.
    const int index =
        item && !item->isHidden() ? item->data(SeverityColumn, FindingRole).toInt() : -1;
    details_->setText(index >= 0 && index < static_cast<int>(findings_.size())
                          ? DetailsText(findings_[static_cast<std::size_t>(index)])
                          : QString());
}

// Takes the finding by the index stored on the line, not by the line's row, which changes with
// sorting.
void formWorldCheck::openItem(QTreeWidgetItem* item) {
    if (item == nullptr || !open_) {
        return;
    }
    const int index = item->data(SeverityColumn, FindingRole).toInt();
    if (index >= 0 && index < static_cast<int>(findings_.size())) {
        // Passes a reference into findings_, which lasts only until check() or showBoot() replaces
        // them.
        open_(findings_[static_cast<std::size_t>(index)]);
    }
}

} // namespace zw
