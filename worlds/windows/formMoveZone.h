#pragma once

#include "worlds/references/ZoneMove.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zw {

// Tools > Move Zone: gives a zone of a world folder another number. Preview lists what
// the move changes (every file and number, the numbers a move captures, and with the
// server's folder the numbers its code names) and writes nothing; Move asks, then writes
// every file, or puts them all back when one fails. A file open in an editor is not
// moved under it: the move is refused until its window is closed.
class formMoveZone : public QWidget {
    Q_OBJECT
public:
    // `isOpen` tells whether a window has the file at a path open; `moved` runs once a
    // move has written its files.
    formMoveZone(std::function<bool(const std::string& path)> isOpen, std::function<void()> moved);

    // The world folder the move works on.
    void setWorld(const QString& folder);
    // The server folder whose code the move looks into, where the field is still empty
    // (the builder's server of Boot in Server).
    void offerServer(const QString& folder);

    // Works out the move the fields ask for and lists it; false (having said why on the
    // window) when it is refused.
    bool preview();
    // Previews, asks and moves; false when refused, not confirmed or not written.
    bool move();

private:
    std::optional<ZoneMovePlan> plan();
    void say(const QString& text);

    std::function<bool(const std::string&)> isOpen_;
    std::function<void()> moved_;
    QString world_;
    QLabel* labelWorld_ = nullptr;
    QLineEdit* textZone_ = nullptr;
    QLineEdit* textNewZone_ = nullptr;
    QLineEdit* textServer_ = nullptr;
    QListWidget* listChanges_ = nullptr;
    QLabel* labelStatus_ = nullptr;
    QPushButton* buttonPreview_ = nullptr;
    QPushButton* buttonMove_ = nullptr;
};

} // namespace zw
