#pragma once

#include "toolkit/ZoneWindow.h"
#include "worlds/newzone/NewZone.h"

#include <QString>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace zw {

class FlagBoxes;
class OptionGroup;

// Zone > New Zone: a new zone of a world in one step. Its number, name, span (proposed
// from the number, never overlapping another zone's), lifespan and reset mode, and on
// tbaMUD its builders, flags and level range; Create writes the zone file, a first room
// and the empty files of the other kinds, each named in its index at its place
// (PlanNewZone, WriteNewZone), and hands the made zone to `made`.
class formNewZone : public ZoneWindow {
    Q_OBJECT
public:
    // Called with what was written and what takes it back (TakeBack), once the zone is
    // made.
    using Made =
        std::function<void(const NewZonePlan& plan, const NewZoneUndo& undo, std::int32_t zone)>;
    // `world`: the world folder offered first (the folder above wld/, zon/ ...), or "".
    formNewZone(const QString& world, Made made);
    ~formNewZone() override;

    // The world the zone is made in, as the field holds it.
    QString world() const;

private:
    void chooseWorld();
    // The world's dialect and zones, after the world folder changed.
    void readWorld();
    // The span proposed for the number typed, and the files listed.
    void numberEdited();
    void showDialectFields();
    void showPlan();
    // The server the zone is made for, as the options say.
    Dialect dialect() const;
    NewZoneRequest request() const;
    void create();

    Made made_;
    QLineEdit* textWorld_;
    QLineEdit* textZoneNumber_;
    QLineEdit* textName_;
    QLineEdit* textBottom_;
    QLineEdit* textTop_;
    QLineEdit* textLifespan_;
    QLineEdit* textBuilders_;
    QLineEdit* textMinLevel_;
    QLineEdit* textMaxLevel_;
    QLabel* labelBuilders_;
    QGroupBox* frameZoneFlags_;
    QGroupBox* frameLevels_;
    QLabel* labelFiles_;
    std::unique_ptr<OptionGroup> resetModes_;
    std::unique_ptr<OptionGroup> dialects_;
    std::unique_ptr<FlagBoxes> zoneFlags_;
    std::vector<ZoneOfWorld> zones_;
};

} // namespace zw
