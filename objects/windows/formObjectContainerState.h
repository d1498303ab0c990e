#pragma once

#include "toolkit/ZoneWindow.h"

#include <QList>
#include <cstdint>

class QCheckBox;

namespace zw {

class formObjectValues;

// "Container State": the four bits of a container's state as check boxes; the state is
// the sum of the checked boxes' values.
class formObjectContainerState : public ZoneWindow {
    Q_OBJECT
public:
    explicit formObjectContainerState(formObjectValues& values);
    ~formObjectContainerState() override;

    // Starts from state 0 and checks the boxes of `state`; a state outside 1 to 15
    // checks nothing.
    void SetupForm(int state);
    void ParseContainerState(int state);

    bool isChanged() const { return changed_; }
    int currentState() const { return state_; }

private:
    void boxToggled(int index, bool checked);
    void doneClicked();
    void cancel();
    void clearAllAsked();

    formObjectValues& values_;
    QList<QCheckBox*> boxes_;
    bool changed_ = false;
    std::int16_t state_ = 0;
};

} // namespace zw
