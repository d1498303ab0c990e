#pragma once

#include <QDialog>
#include <QSize>
#include <functional>
#include <memory>

class QAbstractButton;
class QShowEvent;
class QHBoxLayout;
class QScrollArea;

namespace zw {

class ZoneWindow;

// The one window a window has opened. Opening disables the opener and shows the new
// window without waiting; when that window finishes (its Done or Cancel, or a close the
// window allows), the opener is enabled again and the window is destroyed, so every
// opening starts afresh. Windows opened this way have no Qt parent: Qt would disable the
// children of a disabled widget along with it.
class ChildWindow {
public:
    explicit ChildWindow(QWidget* opener) : opener_(opener) {}
    ~ChildWindow();

    // Disables the opener and shows `window`, which the caller has set up already.
    template <typename W> W* open(std::unique_ptr<W> window) {
        W* shown = window.get();
        adopt(std::move(window));
        return shown;
    }

    ZoneWindow* get() const { return child_.get(); }

    // Closes the open window (and the windows it opened) without asking anything.
    void closeAll();

private:
    void adopt(std::unique_ptr<ZoneWindow> window);
    void release();

    QWidget* opener_;
    std::unique_ptr<ZoneWindow> child_;
};

// Base of every editor and dialog window: a top-level window that ends with
// finish(). Closing it through its frame runs frameClose(), which by default behaves like
// the window's Cancel (see setFrameCloseButton). A close request from outside (a quit of
// the program, the desktop closing every window) is met the same way, the windows it
// opened first; a window that stays open refuses the close.
class ZoneWindow : public QDialog {
    Q_OBJECT
public:
    // The smallest screen every window fits on: each shrinks to this, frame included.
    static constexpr int FitWidth = 1280;
    static constexpr int FitHeight = 720;

    ZoneWindow();
    ~ZoneWindow() override;

    // Opens `window` from this one (see ChildWindow).
    template <typename W> W* openChild(std::unique_ptr<W> window) {
        return children_.open(std::move(window));
    }

    // Closes this window and every window it opened, asking nothing.
    void forceClose();

    // Whether this window may close now that the program is ending: the windows it opened
    // close as their close boxes would (each asking its own question), and then, when this
    // window holds unsaved edits, the builder is asked "<what> Not Saved" / "Changes to
    // <what> Not Saved.\nQuit Anyway?". Nothing of this window closes here; false when
    // the builder kept something open.
    bool mayClose();
    // Ends this window and the windows it opened, asking nothing (after mayClose).
    void closeAsked();

    // Closes the windows this one opened and then this one, each as its close box would
    // (its Cancel, which asks before unsaved edits are dropped). True when this window
    // has closed; false when the builder kept it or a window it opened open.
    bool closeOnRequest();

signals:
    // Emitted once when the window finishes; the opener is enabled again.
    void windowFinished();

protected:
    // Ends the window: it is hidden, its opener enabled and the window destroyed later.
    void finish();

    // The button the Esc key presses; none: Esc does nothing.
    void setEscapeButton(QAbstractButton* button) { escapeButton_ = button; }
    // The button the Enter key presses wherever the focus is (a multi-line text box
    // keeps its Enter for new lines).
    void setEnterButton(QAbstractButton* button) { enterButton_ = button; }
    // What a close through the window frame does: by default it presses this button
    // (the window's Cancel); with none set, the window just finishes.
    void setFrameCloseButton(QAbstractButton* button) { frameCloseButton_ = button; }
    virtual void frameClose();

    // Tab runs through the window in reading order (OrderTabs), ordered each time the
    // window is shown and each time its layout is done again while it is shown (a control
    // shown or hidden, as a file of the other dialect shows its own controls).
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The Done of an editor: with edits not saved yet (`unsaved`) it says "<what> Not
    // Saved" / "Changes to <what> Not Saved.\nEither Save or Use Cancel." and the window
    // stays; otherwise the window finishes.
    void doneWhenSaved(bool unsaved, const QString& what);
    // The Cancel of a window: with edits not kept yet (`unsaved`) it asks "<what> Not
    // Saved" / "Changes to <what> Not Saved.\nCancel Anyway?" first; the window finishes
    // unless the builder keeps it.
    void cancelAsking(bool unsaved, const QString& what);

    // The buttons of a dialog that edits one part of a record (buttonClearAll, buttonDone,
    // buttonCancel): "Clear All" at the left,
    // "Done" and "Cancel" at the right, in the order of `doneSide`. Esc and the frame's
    // close box press Cancel; Enter presses Done where `enter` says so (a window that
    // keeps Enter for the lines of its text says not).
    enum class DoneSide { BeforeCancel, AfterCancel };
    enum class EnterKey { PressesDone, TypesInText };
    // The row of the three buttons, for the window's layout.
    QHBoxLayout* makeDialogButtons(DoneSide doneSide, EnterKey enter,
                                   const std::function<void()>& clearAll,
                                   const std::function<void()>& done,
                                   const std::function<void()>& cancel);

    // Sizes the window for its controls. They lie in a scroll area filling the window, so
    // that it shrinks to FitSize (a laptop's screen) whatever they need, scrolling where
    // it must. It opens at the size that shows them whole, as far as its screen allows,
    // or at the size and place the builder left a window of its name at last; it may be
    // made larger, and its lists and text boxes grow with it.
    void setDefaultSize();
    // After a control grew (a list widened for its names): the window grows to show it
    // whole, as far as its screen allows.
    void growToControls();
    // After the controls' layout changed: widens the window by as much as their least size
    // grew (boxes shown later), as it grew when it held them itself.
    void followControls();
    // Takes the close box (and the system menu) off the window frame.
    void hideCloseBox();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

    // Called once the window has finished; editors reset their table here.
    virtual void onFinished() {}
    // Whether the window holds edits its Cancel would drop, and what they are of
    // ("Room"), for the Cancel question.
    virtual bool holdsUnsavedEdits() const { return false; }
    virtual QString unsavedWhat() const { return {}; }

private:
    ChildWindow children_{this};
    QAbstractButton* escapeButton_ = nullptr;
    QAbstractButton* enterButton_ = nullptr;
    QAbstractButton* frameCloseButton_ = nullptr;
    bool finishing_ = false;
    QScrollArea* scroll_ = nullptr; // holds the controls, once setDefaultSize ran
    bool placed_ = false;           // the remembered place has been given
    QSize controlsLeast_;           // the controls' least size, as last seen
};

} // namespace zw
