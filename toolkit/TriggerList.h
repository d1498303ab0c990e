#pragma once

#include "core/Dialect.h"

#include <functional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace zw {

// The "Triggers" frame of an editor of a tbaMUD file: the record's trigger numbers in
// file order ("listTriggers"), a number field ("textTrigger") and "Add" and "Remove"
// buttons ("buttonAddTrigger", "buttonRemoveTrigger"). Add puts the field's number after
// the selected trigger (or last); Remove takes the selected one out.
class TriggerList {
public:
    explicit TriggerList(QWidget* parent);

    QGroupBox* frame() const { return frame_; }

    // Called after every change the builder makes to the list.
    void onChanged(std::function<void()> handler) { changed_ = std::move(handler); }

    // Shows `triggers`.
    void show(const Triggers& triggers);
    // The triggers the list shows, in its order.
    Triggers triggers() const;

private:
    void add();
    void remove();

    QGroupBox* frame_;
    QListWidget* list_;
    QLineEdit* number_;
    QPushButton* add_;
    QPushButton* remove_;
    std::function<void()> changed_;
};

} // namespace zw
