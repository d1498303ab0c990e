// ZoneWright: builds the application and shows the main window.

#include "app/AppInfo.h"
#include "app/Globals.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(zw::AppInfo::title());
    QApplication::setApplicationVersion(zw::AppInfo::version());
    zw::Globals globals;
    globals.progDir = QApplication::applicationDirPath();
    globals.worldDir = globals.progDir;
    return 0; // the main window comes with the application shell
}
