#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zw {

enum class MessageButtons { Ok, YesNo, OverwriteReloadCancel, DeleteRemoveCancel };
enum class MessageAnswer { Ok, Yes, No, Overwrite, Reload, Cancel, RemoveReferences };

struct MessageRequest {
    QString title; // empty: the application title
    QString text;  // two-line texts hold one "\n"
    MessageButtons buttons = MessageButtons::Ok;
};

// A question that takes a line of text: its title, its label and the text it starts with.
struct TextRequest {
    QString title;
    QString label;
    QString initial;
};

// Every message box of the program goes through the current service: production shows a
// QMessageBox without an icon (Yes the default of a Yes/No box); the UI tests install a
// scripted one.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(QWidget* parent, const MessageRequest& request) = 0;
    // The line typed, or nullopt when the builder cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const TextRequest& request) = 0;
};

MessageService& Messages();
// Installs `service` (not owned); nullptr puts the production service back.
void SetMessageService(MessageService* service);

// An OK box. An empty title shows the application title.
void ShowMessage(QWidget* parent, const QString& title, const QString& text);
// A box that asks for a line of text, starting with `initial`; nullopt on Cancel.
std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& initial);
// A Yes/No box; true on Yes.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

// A Delete / Remove References / Cancel box, Cancel the default: Yes for Delete,
// RemoveReferences, or Cancel.
MessageAnswer AskDeleteOrRemoveReferences(QWidget* parent, const QString& title,
                                          const QString& text);
// An Overwrite / Reload / Cancel box, Cancel the default.
MessageAnswer AskOverwriteOrReload(QWidget* parent, const QString& title, const QString& text);

// The questions and notes the windows share.
// "Confirm Clear" / "Really Clear <what>?"; true on Yes.
bool AskConfirmClear(QWidget* parent, const QString& what = QStringLiteral("This Form"));
// "<title>" / "<firstLine>\nCancel Anyway?"; true on Yes.
bool AskCancelAnyway(QWidget* parent, const QString& title, const QString& firstLine);
// "<what> Not Saved" / "Changes to <what> Not Saved.\nCancel Anyway?"; true on Yes.
bool AskCancelUnsaved(QWidget* parent, const QString& what);
// "<what> Not Saved" / "Changes to <what> Not Saved.\nQuit Anyway?": the question of a
// window with unsaved edits when the program is ending; true on Yes.
bool AskQuitUnsaved(QWidget* parent, const QString& what);
// "<what> Not Saved" / "Changes to <what> Not Saved.\nEither Add/Update or Use Cancel.":
// the Done of a list dialog whose boxes hold input not yet added or updated.
void ShowAddOrCancel(QWidget* parent, const QString& what);

} // namespace zw
