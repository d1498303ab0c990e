/*
 * Works out, lists and carries out the renumbering of one zone. Both buttons go through plan(),
 * which reads the world, has PlanZoneMove work out the changes and refills the list; preview()
 * stops there, while move() goes on to look for open editors, ask, and call ApplyZoneMove. No plan
 * is kept between clicks, so Move acts on the fields and files as they are when it is pressed, not
 * on what an earlier Preview listed. setWorld() gives the folder that plan() reads, so it comes
 * before either.
 */
#include "worlds/windows/formMoveZone.h"

#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"
#include "worlds/references/ServerNumbers.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zw {
namespace {

// Gives no number for an empty field, for text such as "3x" and for a value too large for an int;
// " 30 " gives 30. A negative number parses, so "-5" goes on to PlanZoneMove.
std::optional<std::int32_t> NumberIn(const QLineEdit* field) {
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

} // namespace

// Either callback may be empty, since move() tests each before calling it. The widgets are
// children of this window and are deleted with it.
formMoveZone::formMoveZone(std::function<bool(const std::string&)> isOpen,
                           std::function<void()> moved)
    : isOpen_(std::move(isOpen)), moved_(std::move(moved)) {
    setObjectName(QStringLiteral("formMoveZone"));
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Move Zone"));
    auto* layout = new QVBoxLayout(this);
    labelWorld_ = new QLabel(this);
    labelWorld_->setObjectName(QStringLiteral("labelWorld"));
    layout->addWidget(labelWorld_);

    auto* fields = new QFormLayout;
    textZone_ = MakeFixedField(this, "textZone");
    textNewZone_ = MakeFixedField(this, "textNewZone");
    textServer_ = new QLineEdit(this);
    textServer_->setObjectName(QStringLiteral("textServer"));
    textServer_->setPlaceholderText(QStringLiteral("the server's folder (src/ and lib/)"));
    fields->addRow(QStringLiteral("&Zone:"), textZone_);
    fields->addRow(QStringLiteral("&New number:"), textNewZone_);
    fields->addRow(QStringLiteral("&Server:"), textServer_);
    layout->addLayout(fields);

    listChanges_ = new QListWidget(this);
    listChanges_->setObjectName(QStringLiteral("listChanges"));
    layout->addWidget(listChanges_, 1);
    labelStatus_ = new QLabel(this);
    labelStatus_->setObjectName(QStringLiteral("labelMoveStatus"));
    labelStatus_->setWordWrap(true);
    layout->addWidget(labelStatus_);

    auto* buttons = new QHBoxLayout;
    buttonPreview_ = MakeButton(this, "buttonPreview", "Preview");
    buttonMove_ = MakeButton(this, "buttonMove", "Move");
    buttons->addStretch(1);
    buttons->addWidget(buttonPreview_);
    buttons->addWidget(buttonMove_);
    layout->addLayout(buttons);
    connect(buttonPreview_, &QPushButton::clicked, this, [this] { preview(); });
    connect(buttonMove_, &QPushButton::clicked, this, [this] { move(); });
    resize(720, 480);
}

// The lines and status of an earlier plan belong to the former folder, so they go. The numbers and
// the server folder typed in the fields stay.
void formMoveZone::setWorld(const QString& folder) {
    world_ = folder;
    labelWorld_->setText(QStringLiteral("World: ") + folder);
    listChanges_->clear();
    labelStatus_->clear();
}

// Fills the field only while it is blank, so a folder typed by the builder stays, and so does one
// offered earlier.
void formMoveZone::offerServer(const QString& folder) {
    if (textServer_->text().trimmed().isEmpty()) {
        textServer_->setText(QDir::toNativeSeparators(folder));
    }
}

void formMoveZone::say(const QString& text) {
    labelStatus_->setText(text);
}

// Clears the list first, so that a refusal leaves no lines of an earlier plan beside its message.
// Each return without a plan has set the status to the reason; callers need not say more.
std::optional<ZoneMovePlan> formMoveZone::plan() {
    listChanges_->clear();
    const std::optional<std::int32_t> zone = NumberIn(textZone_);
    const std::optional<std::int32_t> to = NumberIn(textNewZone_);
    if (!zone || !to) {
        say(QStringLiteral("Give the zone's number and its new number."));
        return std::nullopt;
    }
    const Result<World> world = ReadWorld(ToFsPath(world_));
    if (!world) {
        say(ToDisplay(FormatError(world.error())));
        return std::nullopt;
    }
    Result<ZoneMovePlan> planned = PlanZoneMove(world.value(), *zone, *to);
    if (!planned) {
        say(QStringLiteral("Refused: ") + ToDisplay(FormatError(planned.error())));
        return std::nullopt;
    }
    for (const std::string& line : DescribePlan(planned.value())) {
        listChanges_->addItem(ToDisplay(line));
    }
    // From here on the plan is settled. A missing or unreadable server folder only adds a line to
    // the list and does not refuse the move.
    const QString server = textServer_->text().trimmed();
    if (server.isEmpty()) {
        listChanges_->addItem(QStringLiteral("No server folder given: the numbers the "
                                             "server's own code names could not be looked for."));
    } else if (const Result<std::vector<ServerNumber>> numbers =
                   ReadServerNumbers(ToFsPath(server));
               !numbers) {
        listChanges_->addItem(QStringLiteral("The numbers the server's own code names could not "
                                             "be looked for: ") +
                              ToDisplay(FormatError(numbers.error())));
    } else {
        // These numbers are listed for the builder to change by hand. They are not added to the
        // plan, so move() passes on the same plan with or without a server folder.
        const std::vector<ServerNumber> named =
            NumbersOfZone(numbers.value(), *zone, planned.value().from);
        listChanges_->addItem(QStringLiteral("The server's code names %1 number(s) of the zone; "
                                             "change each where it stands:")
                                  .arg(named.size()));
        for (const ServerNumber& number : named) {
            listChanges_->addItem(QStringLiteral("  ") + ToDisplay(FormatServerNumber(number)));
        }
    }
    // Moves the plan out of the Result instead of copying its files; planned is not used after
    // this.
    return std::move(planned.value());
}

bool formMoveZone::preview() {
    const std::optional<ZoneMovePlan> planned = plan();
    if (planned) {
        // Said only when there is a plan; otherwise it would write over the reason plan() gave.
        say(QStringLiteral("Nothing written: %1 files would be written.")
                .arg(planned->files.size()));
    }
    return planned.has_value();
}

// The order matters: plan, look for open files, ask, write. ApplyZoneMove comes last, so a refusal
// or a "no" before it leaves the files alone.
bool formMoveZone::move() {
    const std::optional<ZoneMovePlan> planned = plan();
    if (!planned) {
        return false;
    }
    // Goes through the files of the plan before the builder is asked; one open file refuses the
    // whole move. An editor left open would still hold the text with the old numbers, and saving
    // it later could undo part of the move.
    for (const FileChange& change : planned->files) {
        if (isOpen_ && isOpen_(change.path)) {
            say(QStringLiteral("Refused: %1 is open in an editor; close its window first.")
                    .arg(ToDisplay(change.name)));
            return false;
        }
    }
    if (!AskYesNo(this, QStringLiteral("Move Zone"),
                  QStringLiteral("Move zone %1 to %2?\n%3 files will be written.")
                      .arg(planned->zone)
                      .arg(planned->to)
                      .arg(planned->files.size()))) {
        say(QStringLiteral("Nothing written."));
        return false;
    }
    // The second line of the message holds only because ApplyZoneMove puts back what it wrote when
    // a file fails; a change there must keep that.
    if (const Status applied = ApplyZoneMove(*planned); !applied) {
        const QString why = ToDisplay(FormatError(applied.error()));
        say(QStringLiteral("Not moved: ") + why);
        ShowMessage(this, QStringLiteral("Move Zone"),
                    QStringLiteral("Zone %1 was not moved: %2\nEvery file is as it was.")
                        .arg(planned->zone)
                        .arg(why));
        return false;
    }
    say(QStringLiteral("Moved zone %1 to %2: %3 files written.")
            .arg(planned->zone)
            .arg(planned->to)
            .arg(planned->files.size()));
    // Runs after the files are written, so a listener that reads the world again finds the new
    // numbers. It does not run on a path that returns false.
    if (moved_) {
        moved_();
    }
    return true;
}

} // namespace zw
