/*
 * Puts the program's questions and notices to the user through one replaceable service. The free
 * functions word the title and text, pick a set of buttons and pass the request to the current
 * service, which by default shows modal Qt boxes. The answer comes back as an enum value, which
 * the yes-or-no helpers reduce to a bool. Since they all go through the same pointer, replacing
 * the service redirects every one of them.
 */
#include "toolkit/Messages.h"

#include "app/AppInfo.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace zw {
namespace {

class QtMessageService final : public MessageService {
public:
    std::optional<QString> askText(QWidget* parent, const TextRequest& request) override {
        bool ok = false;
        const QString text = QInputDialog::getText(
            parent, request.title.isEmpty() ? AppInfo::title() : request.title, request.label,
            QLineEdit::Normal, request.initial, &ok);
        // The ok flag tells a cancelled input from an empty one: OK on an empty field returns an
        // empty string, Cancel returns nullopt.
        return ok ? std::optional(text) : std::nullopt;
    }

    MessageAnswer show(QWidget* parent, const MessageRequest& request) override {
        QMessageBox box(parent);
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(request.title.isEmpty() ? AppInfo::title() : request.title);
        box.setText(request.text);
        // Wide enough for its title: the window frame does not widen a box for it.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
            // A title 300 pixels wide asks for 420. The spacer goes into a new last row across all
            // columns, so it widens the box without moving what the grid already holds.
            const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 120;
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (request.buttons == MessageButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            // Any result but Yes counts as No, which covers closing the box with Escape.
            return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
        }
        if (request.buttons == MessageButtons::OverwriteReloadCancel) {
            QPushButton* overwrite =
                box.addButton(QStringLiteral("Overwrite"), QMessageBox::DestructiveRole);
            QPushButton* reload = box.addButton(QStringLiteral("Reload"), QMessageBox::ResetRole);
            QPushButton* cancel = box.addButton(QMessageBox::Cancel);
            // Cancel is both the default and the escape button, so pressing Enter or Escape
            // straight away leaves everything as it was.
            box.setDefaultButton(cancel);
            box.setEscapeButton(cancel);
            box.exec();
            // For buttons added with their own text, exec() returns no standard button value to
            // compare, so the pressed button is identified by its pointer.
            if (box.clickedButton() == overwrite) {
                return MessageAnswer::Overwrite;
            }
            return box.clickedButton() == reload ? MessageAnswer::Reload : MessageAnswer::Cancel;
        }
        if (request.buttons == MessageButtons::DeleteRemoveCancel) {
            QPushButton* remove = box.addButton(QStringLiteral("Delete and Remove References"),
                                                QMessageBox::DestructiveRole);
            QPushButton* only = box.addButton(QStringLiteral("Delete"), QMessageBox::AcceptRole);
            QPushButton* cancel = box.addButton(QMessageBox::Cancel);
            box.setDefaultButton(cancel);
            box.setEscapeButton(cancel);
            box.exec();
            if (box.clickedButton() == remove) {
                return MessageAnswer::RemoveReferences;
            }
            // Plain Delete comes back as Yes, and deleting together with the references as
            // RemoveReferences; callers have to tell the two apart.
            return box.clickedButton() == only ? MessageAnswer::Yes : MessageAnswer::Cancel;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
};

QtMessageService productionService;
// This pointer is never null: it starts at the Qt service, and SetMessageService falls back to
// that one.
MessageService* currentService = &productionService;

} // namespace

MessageService& Messages() {
    return *currentService;
}

// The service is not owned here. The caller keeps it alive until another is set, or null brings
// the Qt service back.
void SetMessageService(MessageService* service) {
    currentService = service ? service : &productionService;
}

void ShowMessage(QWidget* parent, const QString& title, const QString& text) {
    Messages().show(parent, {title, text, MessageButtons::Ok});
}

std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& initial) {
    return Messages().askText(parent, {title, label, initial});
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
    // Only an explicit Yes gives true; any other answer a service returns is taken as a refusal.
    return Messages().show(parent, {title, text, MessageButtons::YesNo}) == MessageAnswer::Yes;
}

MessageAnswer AskDeleteOrRemoveReferences(QWidget* parent, const QString& title,
                                          const QString& text) {
    return Messages().show(parent, {title, text, MessageButtons::DeleteRemoveCancel});
}

MessageAnswer AskOverwriteOrReload(QWidget* parent, const QString& title, const QString& text) {
    return Messages().show(parent, {title, text, MessageButtons::OverwriteReloadCancel});
}

bool AskConfirmClear(QWidget* parent, const QString& what) {
    return AskYesNo(parent, QStringLiteral("Confirm Clear"),
                    QStringLiteral("Really Clear %1?").arg(what));
}

bool AskCancelAnyway(QWidget* parent, const QString& title, const QString& firstLine) {
    // True means the user accepts losing the changes, so the caller may go on closing.
    return AskYesNo(parent, title, firstLine + QStringLiteral("\nCancel Anyway?"));
}

// For "Room 3001" the title is "Room 3001 Not Saved" and the text "Changes to Room 3001 Not
// Saved." with "Cancel Anyway?" on a second line.
bool AskCancelUnsaved(QWidget* parent, const QString& what) {
    return AskCancelAnyway(parent, QStringLiteral("%1 Not Saved").arg(what),
                           QStringLiteral("Changes to %1 Not Saved.").arg(what));
}

// Differs from AskCancelUnsaved only in its last line, which asks about quitting; Yes again means
// going on without saving.
bool AskQuitUnsaved(QWidget* parent, const QString& what) {
    return AskYesNo(parent, QStringLiteral("%1 Not Saved").arg(what),
                    QStringLiteral("Changes to %1 Not Saved.\nQuit Anyway?").arg(what));
}

// A notice with only an OK button and no result: the caller has to stay open by itself, as
// ListDialog does when it refuses Done.
void ShowAddOrCancel(QWidget* parent, const QString& what) {
    ShowMessage(
        parent, QStringLiteral("%1 Not Saved").arg(what),
        QStringLiteral("Changes to %1 Not Saved.\nEither Add/Update or Use Cancel.").arg(what));
}

} // namespace zw
