#pragma once

#include "toolkit/ZoneWindow.h"

class QLabel;
class QPushButton;

namespace zw {

// The About box: the program's name and version, what it is, who wrote it and how to
// reach them, and a button that starts the system-information tool. Opened from the main
// window's Help menu; OK (also Enter and Esc) closes it and enables the main window.
class formAbout : public ZoneWindow {
    Q_OBJECT
public:
    formAbout();

private:
    void buttonOk_Click();
    void buttonSysInfo_Click();

    QPushButton* buttonOk_;
    QPushButton* buttonSysInfo_;
};

} // namespace zw
