/*
 * Builds a form over one quest at a time and moves its values between the working record and the
 * widgets. The constructor fills tables that pair a widget with a member of the record, and
 * clearing, filling, checking and storing walk those tables. Filling a text field also remembers
 * what it showed, so that storing can tell an edited text from an untouched one. Checking belongs
 * before storing, because storing narrows numbers to 32 bits without a test of its own. After a
 * load or a save, the findings in the file on disk are listed again.
 */
#include "quests/windows/formQuest.h"

#include "quests/records/QuestWriter.h"
#include "toolkit/Fields.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Spelling.h"
#include "toolkit/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <climits>

namespace zw {
namespace {

SessionKind QuestKind() {
    return {.word = QStringLiteral("Quest"),
            .windowName = QStringLiteral("formQuest"),
            .designCaption = QStringLiteral("Quest Editor"),
            .listName = QStringLiteral("listQuestSelect"),
            .listFrameName = QStringLiteral("frameQuestSelect"),
            .listFrameCaption = QStringLiteral("Quest Select"),
            .extension = QStringLiteral(".qst")};
}

// The ranges of tbaMUD's quest editor (qedit_parse). A mobile, object, room or quest is
// named by its number, -1 for none; the server's numbers end at 65535, its NOTHING.
constexpr NumberRule VnumRule{6, true, -1, 65535};
// In these rules the last two values are the lowest and highest number, and the flag before them
// is true just where -1 is allowed.
constexpr NumberRule PointsRule{6, false, 0, 999999};
constexpr NumberRule LevelRule{2, false, 0, 34}; // 34: the server's highest level
constexpr NumberRule TimeLimitRule{3, true, -1, 100};
constexpr NumberRule QuantityRule{2, false, 1, 50};
constexpr NumberRule RewardRule{5, false, 0, 99999};

// One row ties a field's widgets and range to the member it edits. A row added to the table is
// thereby laid out, watched for edits, cleared, filled, checked and stored, with no further code.
struct NumberDef {
    const char* frame;
    const char* name;
    const char* caption;
    NumberRule rule;
    // A pointer to a member, not to a value: it is applied to whichever record is at hand, as in
    // quest.*value.
    std::int32_t QuestRecord::*value;
};

// The quest line, the values line and the rewards line, in the order of the file.
const std::array<NumberDef, 15> NumberTable{{
    {"frameQuestmaster", "textQuestmaster", "Questmaster", VnumRule, &QuestRecord::questmaster},
    {"frameTarget", "textTarget", "Target", VnumRule, &QuestRecord::target},
    {"framePrevious", "textPrevious", "Previous Quest", VnumRule, &QuestRecord::previous},
    {"frameNext", "textNext", "Next Quest", VnumRule, &QuestRecord::next},
    {"framePrerequisite", "textPrerequisite", "Prerequisite Object", VnumRule,
     &QuestRecord::prerequisite},
    {"framePoints", "textPoints", "Points", PointsRule, &QuestRecord::points},
    {"framePenalty", "textPenalty", "Penalty", PointsRule, &QuestRecord::penalty},
    {"frameMinLevel", "textMinLevel", "Min Level", LevelRule, &QuestRecord::minLevel},
    {"frameMaxLevel", "textMaxLevel", "Max Level", LevelRule, &QuestRecord::maxLevel},
    {"frameTimeLimit", "textTimeLimit", "Time Limit", TimeLimitRule, &QuestRecord::timeLimit},
    {"frameReturnMobile", "textReturnMobile", "Return Mobile", VnumRule,
     &QuestRecord::returnMobile},
    {"frameQuantity", "textQuantity", "Quantity", QuantityRule, &QuestRecord::quantity},
    {"frameGold", "textGold", "Gold", RewardRule, &QuestRecord::gold},
    {"frameExperience", "textExperience", "Experience", RewardRule, &QuestRecord::experience},
    {"frameObject", "textObject", "Object Reward", VnumRule, &QuestRecord::object},
}};
constexpr int NumberColumns = 3;
// The quest a finding's item is about.
constexpr int FindingVnumRole = Qt::UserRole;

// The world checks of quests.
CheckSelection QuestChecks() {
    // Shared by the list of findings and the question before a save, so that both look for the
    // same things; saveAccepted narrows its own copy.
    CheckSelection selection;
    selection.only = {"missing-questmaster", "missing-quest-vnum", "questmaster-not-loaded",
                      "quest-chain", "quest-levels"};
    return selection;
}

} // namespace

// The order matters: lines_, boxes_ and numbers_ must be filled before the loops that connect
// their signals, since those loops reach only the entries already there.
formQuest::formQuest(Globals& globals)
    : TbaRecordEditor<QuestRecord, NewQuest>(globals, QuestKind(), QuestFile) {
    // The loader stops at a number of 99999.
    MakeNumberField(textVNum_, NumberRule{5, false, 0, 99998});

    // The server keeps 39 characters of a name and 74 of the keywords.
    auto* frameName = MakeFrame(this, "frameName", "Name");
    QLineEdit* name = MakeFramedField(frameName, "textName");
    LimitTypedLength(name, 39);
    auto* frameDescription = MakeFrame(this, "frameDescription", "Description");
    QLineEdit* description = MakeFramedField(frameDescription, "textDescription");
    LimitTypedLength(description, 74);
    // The remembered texts start empty, as the new fields are; fillFields sets them for each
    // quest.
    lines_ = {{name, &QuestRecord::name, {}}, {description, &QuestRecord::description, {}}};

    // The messages stand in one column beside the numbers: Tab goes through them after.
    auto* textsColumn = new QWidget(this);
    textsColumn->setObjectName(QStringLiteral("columnMessages"));
    auto* texts = new QVBoxLayout(textsColumn);
    texts->setContentsMargins(0, 0, 0, 0);
    for (const auto& [frame, box, caption, text] :
         {std::tuple{"frameInfo", "textInfo", "Accept Message", &QuestRecord::info},
          std::tuple{"frameDone", "textDone", "Completion Message", &QuestRecord::done},
          std::tuple{"frameQuit", "textQuit", "Quit Message", &QuestRecord::quit}}) {
        QGroupBox* holder = MakeFrame(textsColumn, frame, caption);
        boxes_.push_back({MakeFramedText(holder, box, QSize(560, 70)), text, {}});
        // A message is a few lines: its box may be narrower than a description's 80
        // columns (it scrolls sideways), so that the window fits a laptop's screen.
        boxes_.back().box->setMinimumSize(360, 60);
        CheckSpelling(boxes_.back().box);
        texts->addWidget(holder, 1);
    }

    auto* frameType = MakeFrame(this, "frameType", "Quest Type");
    types_ = std::make_unique<OptionGroup>(frameType, QuestTypeTable, 3);
    types_->onClicked([this](int) { HasChanged(); });
    auto* frameFlags = MakeFrame(this, "frameFlags", "Flags");
    flags_ = std::make_unique<FlagBoxes>(frameFlags, QuestFlagTable, 1);
    flags_->onClicked([this] {
        // The bits held so far go in as well, because the boxes alone cannot tell of a bit that
        // has no box.
        flagBits_ = flags_->merged(flagBits_);
        HasChanged();
    });

    auto* numberGrid = new QGridLayout;
    for (std::size_t i = 0; i < NumberTable.size(); ++i) {
        const NumberDef& def = NumberTable[i];
        QGroupBox* frame = MakeFrame(this, def.frame, def.caption);
        QLineEdit* field = MakeFramedField(frame, def.name);
        MakeNumberField(field, def.rule);
        numbers_.push_back({field, def.value, def.caption});
        const int at = static_cast<int>(i);
        // Fills the grid row by row: entry 4 (Prerequisite Object) goes to row 1, column 1, and
        // the 15 entries make five full rows of three.
        numberGrid->addWidget(frame, at / NumberColumns, at % NumberColumns);
    }
    // A quest file is tbaMUD's: a "~" inside a line is text.
    SetTildeIsText(this, true);

    // textEdited comes from the user's typing and not from setText or clear, so filling the form
    // does not mark the quest as changed through these fields.
    connect(textVNum_, &QLineEdit::textEdited, this, [this] { HasChanged(); });
    for (const LineText& line : lines_) {
        connect(line.field, &QLineEdit::textEdited, this, [this] { HasChanged(); });
    }
    for (const NumberField& number : numbers_) {
        connect(number.field, &QLineEdit::textEdited, this, [this] { HasChanged(); });
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // A plain text box has no textEdited: textChanged comes from code too. Comparing with the
        // remembered text keeps a fill from counting as an edit, provided that text is set before
        // the box is. The index is captured by value, as the loop variable is gone when the signal
        // comes.
        connect(boxes_[i].box, &QPlainTextEdit::textChanged, this, [this, i] {
            if (boxes_[i].box->toPlainText() != boxes_[i].shown) {
                HasChanged();
            }
        });
    }

    auto* top = new QHBoxLayout;
    top->addWidget(frameVNum_);
    top->addWidget(frameName, 1);
    auto* kind = new QHBoxLayout;
    kind->addWidget(frameType, 1);
    kind->addWidget(frameFlags);
    auto* frameFindings = MakeFrame(textsColumn, "frameQuestFindings", "Quest Check");
    listQuestFindings_ = MakeList(frameFindings, QStringLiteral("listQuestFindings"));
    listQuestFindings_->setMaximumHeight(listQuestFindings_->fontMetrics().height() * 3);
    (new QVBoxLayout(frameFindings))->addWidget(listQuestFindings_);
    connect(listQuestFindings_, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { goToFinding(item); });
    // The numbers left, the messages right, so that the window fits a laptop's screen.
    auto* fields = new QGridLayout;
    fields->addLayout(top, 0, 0);
    fields->addWidget(frameDescription, 0, 1);
    fields->addLayout(kind, 1, 0);
    fields->addLayout(numberGrid, 2, 0);
    // Spans rows 1 and 2, beside both the type and flags row and the number grid.
    fields->addWidget(textsColumn, 1, 1, 2, 1);
    texts->addWidget(frameFindings);
    fields->setColumnStretch(1, 1);
    fields->setRowStretch(2, 1);

    listSelect_->setMinimumWidth(180);
    layOutBesideList(fields);
    setEscapeButton(buttonDone_);
    setDefaultSize();
}

// Defined here because the header only declares OptionGroup and FlagBoxes, and a unique_ptr needs
// the whole type to delete it.
formQuest::~formQuest() = default;

void formQuest::ClearAll() {
    textVNum_->clear();
    for (LineText& line : lines_) {
        line.field->clear();
        line.shown.clear();
    }
    for (BoxText& box : boxes_) {
        // Before the box is cleared, so that the textChanged handler finds the two equal.
        box.shown.clear();
        box.box->clear();
    }
    for (const NumberField& number : numbers_) {
        number.field->clear();
    }
    types_->selectNone();
    flagBits_ = 0;
    flags_->clear();
    HasChanged();
}

void formQuest::fillFields() {
    const QuestRecord& quest = working();
    textVNum_->setText(QString::number(quest.vnum));
    for (LineText& line : lines_) {
        line.field->setText(ToDisplay(quest.*line.text));
        line.shown = line.field->text();
    }
    for (BoxText& box : boxes_) {
        box.shown = ToDisplay(quest.*box.text);
        box.box->setPlainText(box.shown);
        // Read back from the box, which may hold line breaks in another form than the text given
        // to it; storeFields compares with what the box returns.
        box.shown = box.box->toPlainText();
    }
    for (const NumberField& number : numbers_) {
        number.field->setText(QString::number(quest.*number.value));
    }
    // A type the table has not (-1: none yet) selects no option, and a Save keeps it.
    if (!types_->select(quest.type)) {
        types_->selectNone();
    }
    flagBits_ = ReadFlagString(quest.flags);
    flags_->show(flagBits_);
}

// Returns the first problem found, or an empty string. The ranges of the number table are not
// tested here, so a quantity of 0 read from a file does not fail this part of the check.
QString formQuest::invalidField() const {
    if (QString problem = RecordEditor::invalidField(); !problem.isEmpty()) {
        return problem;
    }
    for (const NumberField& number : numbers_) {
        const auto value = FieldNumber(number.field);
        // The field is read as a wider number: 3000000000 is refused here, where the cast in
        // storeFields would change it.
        if (!value || *value < INT32_MIN || *value > INT32_MAX) {
            return QStringLiteral("%1 must be a whole number.")
                .arg(QString::fromLatin1(number.caption));
        }
    }
    // Finds a field by the member it edits, so the order of the table does not matter. The loop
    // above has already refused fields that hold no number.
    const auto level = [this](std::int32_t QuestRecord::*value) {
        for (const NumberField& number : numbers_) {
            if (number.value == value) {
                return FieldNumber(number.field).value_or(0);
            }
        }
        return std::int64_t{0};
    };
    // Equal levels pass: 10 and 10 is accepted, 10 and 5 is not.
    if (level(&QuestRecord::minLevel) > level(&QuestRecord::maxLevel)) {
        return QStringLiteral("Min Level must not be above Max Level.");
    }
    return {};
}

void formQuest::storeFields() {
    QuestRecord& quest = working();
    quest.vnum = vnumField();
    for (const LineText& line : lines_) {
        if (line.field->text() != line.shown) {
            quest.*line.text = FromDisplay(line.field->text());
        }
    }
    for (const BoxText& box : boxes_) {
        if (box.box->toPlainText() != box.shown) {
            quest.*box.text = FromDisplay(box.box->toPlainText());
        }
    }
    for (const NumberField& number : numbers_) {
        // A field without a number leaves the record's own value in place.
        quest.*number.value =
            static_cast<std::int32_t>(FieldNumber(number.field).value_or(quest.*number.value));
    }
    // With no option selected the type stays as it was, which keeps a number the table does not
    // know.
    if (const std::optional<int> type = types_->selected()) {
        quest.type = *type;
    }
    // The flags as written while they say what the quest has.
    if (flagBits_ != ReadFlagString(quest.flags)) {
        // Reached only when the bits differ, so a box ticked and unticked again leaves the
        // original spelling of the flags.
        quest.flags = WriteFlagString(flagBits_, flags_->letters());
    }
}

void formQuest::afterLoad() {
    showFindings();
}

void formQuest::showFindings() {
    // Cleared before the test, so that without the checks the list is empty rather than stale.
    listQuestFindings_->clear();
    if (!globals_.saveChecks) {
        return;
    }
    std::vector<Finding> found =
        globals_.saveChecks->fileFindings(ToFsPath(filePath()), QuestChecks());
    // In the order of the file, as the builder reads it.
    std::stable_sort(found.begin(), found.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    for (const Finding& finding : found) {
        // Giving the list as parent both adds the item and hands over its ownership. The message
        // is put in last, so a "%" in it is not taken for a place to fill.
        auto* item = new QListWidgetItem(
            QStringLiteral("line %1: %2").arg(finding.line).arg(ToDisplay(finding.message)),
            listQuestFindings_);
        item->setData(FindingVnumRole, finding.vnum);
    }
}

void formQuest::goToFinding(const QListWidgetItem* item) {
    const std::int32_t vnum = item->data(FindingVnumRole).toInt();
    for (int i = 0; i < recordCount(); ++i) {
        if (record(i).vnum == vnum) {
            // Asked only once the quest is found: a finding whose number is no longer in the
            // document does nothing. If two quests share a number, the first is the one loaded.
            if (discardAsked()) {
                LoadRecord(i);
            }
            return;
        }
    }
}

// Returns true on every path: it does not stop a save itself, but adds its findings to the
// problems.
bool formQuest::saveAccepted(QStringList& problems) {
    if (!globals_.saveChecks) {
        return true;
    }
    // The document is formatted in memory because the file on disk does not hold the edit yet. If
    // that fails there is no text to check, and nothing is added.
    const Result<std::string> bytes = formatDocument();
    if (!bytes) {
        return true;
    }
    CheckSelection selection = QuestChecks();
    // An error of the world checks is among the problems already.
    selection.skip = {"missing-questmaster"};
    for (const Finding& finding : globals_.saveChecks->findingsOf(
             {ToFsPath(filePath()), bytes.value(), working().vnum}, selection)) {
        problems << ToDisplay(finding.message);
    }
    return true;
}

void formQuest::afterSave() {
    // The findings come from the file on disk, which the save has just changed.
    showFindings();
}

QString formQuest::itemLine(int index) const {
    const QuestRecord& quest = record(index);
    return QString::number(quest.vnum) + QLatin1Char('\t') + ToDisplay(quest.name);
}

} // namespace zw
