// ZoneWright: builds the application and shows the main window.

#include "app/AppInfo.h"
#include "app/ProgramKinds.h"
#include "app/formMain.h"
#include "toolkit/Globals.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QStandardPaths>
#include <cstdio>

namespace {

// For the tests that end the program as a crash would: ZW_TEST_TYPE="textName=The Hall"
// types "The Hall" into the field of that objectName of the window opened last, as a
// builder's typing does.
void TypeForTests(const zw::formMain& main) {
    const QString typing = qEnvironmentVariable("ZW_TEST_TYPE");
    const qsizetype equals = typing.indexOf(QLatin1Char('='));
    zw::ZoneWindow* window = main.openWindow();
    if (equals < 0 || !window) {
        return;
    }
    if (auto* field = window->findChild<QLineEdit*>(typing.left(equals))) {
        field->selectAll();
        field->insert(typing.mid(equals + 1));
    }
}

} // namespace

int main(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display Qt would abort with a list of platform plugins.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("ZoneWright needs a desktop: no display is set (DISPLAY or WAYLAND_DISPLAY).\n",
                   stderr);
        return 1;
    }
#endif
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    QApplication::setApplicationName(zw::AppInfo::title());
    QApplication::setApplicationVersion(zw::AppInfo::version());
    QIcon icon(QStringLiteral(":/zonewright/zonewright.png"));
    icon.addFile(QStringLiteral(":/zonewright/zonewright-64.png"));
    QApplication::setWindowIcon(icon);

    zw::Globals globals;
    globals.progDir = QApplication::applicationDirPath();
    globals.worldDir = globals.progDir + QLatin1Char('/');
    globals.keepFilesIn(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    zw::formMain main(globals, zw::ProgramKinds());
    main.show();
    main.offerRecovery();
    // The files named on the command line, each in its editor.
    for (const QString& file : QApplication::arguments().mid(1)) {
        main.openPath(file);
    }
    TypeForTests(main);
    return QApplication::exec();
}
