#pragma once

#include <QString>

class QWidget;

namespace zw {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QString title; // empty: the application title
    QString text;  // two-line texts hold one "\n"
    MessageButtons buttons = MessageButtons::Ok;
};

// Every message box of the program goes through the current service: production shows a
// QMessageBox without an icon (Yes the default of a Yes/No box); the UI tests install a
// scripted one.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(QWidget* parent, const MessageRequest& request) = 0;
};

MessageService& Messages();
// Installs `service` (not owned); nullptr puts the production service back.
void SetMessageService(MessageService* service);

// An OK box. An empty title shows the application title.
void ShowMessage(QWidget* parent, const QString& title, const QString& text);
// A Yes/No box; true on Yes.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

} // namespace zw
