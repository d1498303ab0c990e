#include "toolkit/ZoneWindow.h"

#include "toolkit/EditorHabits.h"
#include "toolkit/Messages.h"
#include "toolkit/Settings.h"
#include "toolkit/Widgets.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace zw {
namespace {

// Room the window's frame takes around it, where the window system has not said yet.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 40;

// Where the window's size and place are kept between runs.
QString PlaceKey(const QWidget* window) {
    return QStringLiteral("windows/%1/geometry").arg(window->objectName());
}

// The room the window may take on its screen, frame excluded.
QSize RoomOnScreen(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size()
                              : QSize(ZoneWindow::FitWidth, ZoneWindow::FitHeight);
    return room - QSize(FrameWidth, FrameHeight);
}

// The size that shows the window's controls whole.
QSize ControlsSize(const QWidget* window, const QScrollArea* scroll) {
    return scroll ? scroll->widget()->sizeHint() : window->sizeHint();
}

// The size the window opens at: the one that shows its controls whole, as far as the
// screen allows; where they cannot be made small enough for that, wide enough for the
// scroll bar besides (or high enough, where they are too wide).
QSize OpeningSize(const QWidget* window, const QScrollArea* scroll) {
    const QSize room = RoomOnScreen(window);
    QSize size = ControlsSize(window, scroll);
    if (scroll) {
        const QSize least = scroll->widget()->minimumSizeHint();
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (least.height() > room.height()) {
            size.rwidth() += bar;
        }
        if (least.width() > room.width()) {
            size.rheight() += bar;
        }
    }
    return size.boundedTo(room);
}

// The smallest the window may be made: as small as its controls allow, and never larger
// than the smallest screen it fits on.
QSize ShrinksTo(const QWidget* window, const QScrollArea* scroll) {
    const QSize fit(ZoneWindow::FitWidth - FrameWidth, ZoneWindow::FitHeight - FrameHeight);
    return (scroll ? scroll->widget()->minimumSizeHint() : window->minimumSizeHint())
        .boundedTo(fit);
}

} // namespace

ChildWindow::~ChildWindow() {
    closeAll();
}

void ChildWindow::adopt(std::unique_ptr<ZoneWindow> window) {
    closeAll();
    child_ = std::move(window);
    QObject::connect(child_.get(), &ZoneWindow::windowFinished, opener_, [this] { release(); });
    opener_->setEnabled(false);
    child_->show();
    child_->raise();
    child_->activateWindow();
}

void ChildWindow::release() {
    if (!child_) {
        return;
    }
    opener_->setEnabled(true);
    opener_->activateWindow();
    // The window may still be inside one of its own handlers.
    child_.release()->deleteLater();
}

void ChildWindow::closeAll() {
    if (child_) {
        child_->forceClose();
        child_.reset();
    }
}

ZoneWindow::ZoneWindow() : QDialog(nullptr) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
}

ZoneWindow::~ZoneWindow() = default;

void ZoneWindow::finish() {
    if (finishing_) {
        return;
    }
    finishing_ = true;
    children_.closeAll();
    hide();
    onFinished();
    emit windowFinished();
}

void ZoneWindow::forceClose() {
    children_.closeAll();
    finishing_ = true;
    hide();
}

bool ZoneWindow::mayClose() {
    if (finishing_) {
        return true;
    }
    if (ZoneWindow* child = children_.get(); child && !child->closeOnRequest()) {
        return false;
    }
    return !holdsUnsavedEdits() || AskQuitUnsaved(this, unsavedWhat());
}

void ZoneWindow::closeAsked() {
    finish();
}

bool ZoneWindow::closeOnRequest() {
    if (finishing_) {
        return true;
    }
    // A window that finishes enables its opener again.
    if (ZoneWindow* child = children_.get(); child && !child->closeOnRequest()) {
        return false;
    }
    if (isEnabled()) {
        frameClose();
    }
    return finishing_;
}

void ZoneWindow::frameClose() {
    if (frameCloseButton_) {
        frameCloseButton_->click();
    } else {
        finish();
    }
}

void ZoneWindow::setDefaultSize() {
    if (!scroll_ && layout() != nullptr) {
        auto* controls = new QWidget;
        controls->setObjectName(QStringLiteral("windowControls"));
        // Takes the layout, and the controls it places, off the window.
        controls->setLayout(layout());
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("scrollWindow"));
        scroll_->setFrameShape(QFrame::NoFrame);
        // Tab goes through the controls inside, never to the area itself.
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(controls);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll_);
        // Controls shown or grown later (a file's own boxes) widen the window as they
        // widened it when it held them itself.
        controls->installEventFilter(this);
    }
    adjustSize();
    resize(OpeningSize(this, scroll_));
    setMinimumSize(ShrinksTo(this, scroll_));
    if (scroll_) {
        controlsLeast_ = scroll_->widget()->minimumSizeHint();
    }
}

void ZoneWindow::growToControls() {
    setMinimumSize(ShrinksTo(this, scroll_));
    resize(size().expandedTo(OpeningSize(this, scroll_)));
}

bool ZoneWindow::eventFilter(QObject* watched, QEvent* event) {
    if (scroll_ && watched == scroll_->widget() && event->type() == QEvent::LayoutRequest) {
        QMetaObject::invokeMethod(
            this, [this] { followControls(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void ZoneWindow::followControls() {
    const QSize least = scroll_->widget()->minimumSizeHint();
    // A window of a fixed size (the About box) stays as it is; otherwise it widens by as
    // much as its controls' least size grew, never past its screen, with room for a scroll
    // bar the controls now need.
    if (minimumSize() != maximumSize()) {
        const QSize room = RoomOnScreen(this);
        const QSize grown = (least - controlsLeast_).expandedTo(QSize(0, 0));
        setMinimumSize(ShrinksTo(this, scroll_));
        QSize wanted = size() + grown;
        const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (least.height() > room.height()) {
            wanted.setWidth(std::max(wanted.width(), least.width() + bar));
        }
        if (!grown.isNull() || wanted != size()) {
            resize(wanted.boundedTo(room).expandedTo(size()));
        }
    }
    controlsLeast_ = least;
}

void ZoneWindow::hideCloseBox() {
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
}

void ZoneWindow::closeEvent(QCloseEvent* event) {
    if (finishing_) {
        event->accept();
        return;
    }
    // Accepted only when the window has finished: a close the window refuses stops a
    // quit of the program.
    event->setAccepted(closeOnRequest());
}

void ZoneWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && event->key() == Qt::Key_Escape) {
        if (escapeButton_ && escapeButton_->isEnabled()) {
            escapeButton_->click();
        }
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        QWidget* focus = focusWidget();
        const bool multiLine =
            qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus);
        if (!multiLine && enterButton_ && enterButton_->isEnabled()) {
            enterButton_->click();
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(focus); button && !multiLine) {
            button->click();
            return;
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void ZoneWindow::reject() {
    // Reached through QDialog's own paths (the Esc key is handled above).
    if (isEnabled()) {
        frameClose();
    }
}

QHBoxLayout* ZoneWindow::makeDialogButtons(DoneSide doneSide, EnterKey enter,
                                           const std::function<void()>& clearAll,
                                           const std::function<void()>& done,
                                           const std::function<void()>& cancel) {
    QPushButton* clearAllButton = MakeButton(this, "buttonClearAll", "Clear All");
    QPushButton* cancelButton = MakeButton(this, "buttonCancel", "Cancel");
    QPushButton* doneButton = MakeButton(this, "buttonDone", "Done");
    connect(clearAllButton, &QPushButton::clicked, this, clearAll);
    connect(doneButton, &QPushButton::clicked, this, done);
    connect(cancelButton, &QPushButton::clicked, this, cancel);
    if (enter == EnterKey::PressesDone) {
        doneButton->setDefault(true);
        setEnterButton(doneButton);
    }
    setEscapeButton(cancelButton);
    setFrameCloseButton(cancelButton);
    return doneSide == DoneSide::BeforeCancel
               ? MakeButtonRow({clearAllButton}, {doneButton, cancelButton})
               : MakeButtonRow({clearAllButton}, {cancelButton, doneButton});
}

void ZoneWindow::doneWhenSaved(bool unsaved, const QString& what) {
    if (unsaved) {
        ShowMessage(
            this, QStringLiteral("%1 Not Saved").arg(what),
            QStringLiteral("Changes to %1 Not Saved.\nEither Save or Use Cancel.").arg(what));
        return;
    }
    finish();
}

void ZoneWindow::cancelAsking(bool unsaved, const QString& what) {
    if (unsaved && !AskCancelUnsaved(this, what)) {
        return;
    }
    finish();
}

bool ZoneWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The layout has placed the controls by now.
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        OrderTabs(this);
    }
    return handled;
}

void ZoneWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (scroll_ && !placed_) {
        placed_ = true;
        // The controls are filled in by now: the window shows them whole, or as much as
        // the screen allows, unless the builder left a window of its name at another size.
        // (A window of a fixed size, the About box, keeps it.)
        if (minimumSize() != maximumSize()) {
            setMinimumSize(ShrinksTo(this, scroll_));
            resize(OpeningSize(this, scroll_));
        }
        controlsLeast_ = scroll_->widget()->minimumSizeHint();
        const QByteArray place =
            QSettings(SettingsPath(), QSettings::IniFormat).value(PlaceKey(this)).toByteArray();
        if (!place.isEmpty()) {
            restoreGeometry(place);
        }
    }
    OrderTabs(this);
}

void ZoneWindow::hideEvent(QHideEvent* event) {
    if (scroll_ && placed_ && !event->spontaneous() && !objectName().isEmpty()) {
        QSettings(SettingsPath(), QSettings::IniFormat).setValue(PlaceKey(this), saveGeometry());
    }
    QDialog::hideEvent(event);
}

} // namespace zw
