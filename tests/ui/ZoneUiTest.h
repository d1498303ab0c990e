#pragma once

// The zone editor opened on a zone of the test's temporary folder laid out as the
// servers lay out their worlds (zon/, wld/, mob/, obj/).

#include "ui/ZoneFileUiTest.h"
#include "zones/windows/formZone.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <memory>
#include <string>

namespace zw::test {

class ZoneUiTest : public ZoneFileUiTest<formZone> {
protected:
    ZoneUiTest() : ZoneFileUiTest({"zon", "wld", "mob", "obj"}) {}

    QListWidget* list() { return Child<QListWidget>(editor_.get(), "listZoneCommands"); }
    QString line(int row) {
        QListWidget* l = list();
        return l && l->item(row) ? l->item(row)->text() : QString();
    }
    // Opens command `row` in the command fields.
    void edit(int row) {
        ClickLine(list(), row);
        click("buttonEdit");
    }
    std::string zoneFile(const char* name = "zon/30.zon") const {
        return readFile(QString::fromLatin1(name));
    }
};

} // namespace zw::test
