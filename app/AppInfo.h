#pragma once

#include <QString>

namespace zw {

// The program's own texts, defined once for the main window, the About box and every
// message box without a title of its own.
struct AppInfo {
    static QString title() { return QStringLiteral("ZoneWright"); }
    static int versionMajor() { return ZW_VERSION_MAJOR; }
    static int versionMinor() { return ZW_VERSION_MINOR; }
    static int versionRevision() { return ZW_VERSION_PATCH; }

    // "0.3.1"
    static QString version() {
        return QStringLiteral("%1.%2.%3")
            .arg(versionMajor())
            .arg(versionMinor())
            .arg(versionRevision());
    }
    // "ZoneWright 0.3.1": the main window's caption.
    static QString caption() { return title() + QLatin1Char(' ') + version(); }

    static QString description() {
        return QStringLiteral("An editor for the rooms, mobiles and objects of CircleMUD zones.");
    }
    static QString author() { return QStringLiteral("The ZoneWright developers"); }
    static QString authorEMail() { return QStringLiteral("zonewright@users.noreply.github.com"); }
    static QString authorWebSite() {
        return QStringLiteral("https://github.com/zonewright/zonewright");
    }
    static QString companyName() { return QStringLiteral("ZoneWright Project"); }
    static QString companyEMail() { return QStringLiteral("zonewright@users.noreply.github.com"); }
    static QString companyWebSite() { return QStringLiteral("https://github.com/zonewright"); }
    static QString copyright() {
        return QStringLiteral("Copyright (c) 2026 The ZoneWright developers. MIT License.");
    }
};

} // namespace zw
