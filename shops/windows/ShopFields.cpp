/*
 * Builds the widgets of one shop, fills them from a ShopRecord in show() and writes them back in
 * store(). Text fields and check boxes hold their own state, while the item types bought live in
 * buyTypes_, from which the list widget is rebuilt after each change. What the user does reaches
 * the handler through edited(); filling the fields from code is kept apart by connecting to
 * signals that code does not send, such as textEdited and clicked. The dialect is to be set before
 * show(), which formats the factors by it, and invalidField() asked before store(), which falls
 * back silently where a field holds no number.
 */
#include "shops/windows/ShopFields.h"

#include "shops/records/ShopTables.h"
#include "shops/records/ShopWriter.h"
#include "shops/windows/ShopVnumList.h"
#include "toolkit/Fields.h"
#include "toolkit/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

namespace zw {
namespace {

constexpr NumberRule ShopVnumRule{6, false, 0, 999999};
// The rule is given to the field once, with tbaMUD's range, and setDialect() does not change it,
// so the field's range is the same under both dialects.
constexpr NumberRule KeeperRule{6, true, KeeperRange(Dialect::Tba).first,
                                KeeperRange(Dialect::Tba).second};
// The hours take any number, so that the Save check can name one outside 0 to 28.
constexpr NumberRule HourRule{4, true, -999, 9999};
// Both the sums and the texts of the price labels use this number, so a factor of 1.5 shows as 150
// coins for a 100-coin item.
constexpr int PriceOfExample = 100;

QLineEdit* NumberField(QWidget* parent, const char* name, const NumberRule& rule, int width) {
    QLineEdit* field = MakeFixedField(parent, name);
    MakeNumberField(field, rule);
    field->setFixedWidth(width);
    return field;
}

// The fallback stands in for a field that holds no number, such as an empty one, so a caller that
// must tell the two apart asks FieldNumber itself.
std::int32_t Number(const QLineEdit* field, std::int32_t fallback) {
    return static_cast<std::int32_t>(FieldNumber(field).value_or(fallback));
}

// Check boxes of a bit table in `frame`, in `columns` columns filled row by row.
std::vector<QCheckBox*> BitBoxes(QGroupBox* frame, std::span<const BitDef> table, int columns,
                                 const std::function<void()>& clicked) {
    auto* grid = new QGridLayout(frame);
    std::vector<QCheckBox*> boxes;
    for (const BitDef& def : table) {
        auto* box = new QCheckBox(QString::fromLatin1(def.caption), frame);
        box->setObjectName(QString::fromLatin1(def.objectName));
        box->setToolTip(QString::fromLatin1(def.serverName));
        // The count before the push is the box's index, so boxes[i] belongs to table[i], which
        // ShowBits and StoreBits rely on. In two columns, box 3 goes to row 1, column 1.
        const int i = static_cast<int>(boxes.size());
        grid->addWidget(box, i / columns, i % columns);
        // The clicked signal comes from the user and not from setChecked, so ShowBits can fill the
        // boxes without marking the shop as edited.
        QObject::connect(box, &QCheckBox::clicked, frame, clicked);
        boxes.push_back(box);
    }
    return boxes;
}

// Needs the table the boxes were built from, in the same order. A set bit that has no box is not
// shown anywhere; StoreBits carries it over.
void ShowBits(const std::vector<QCheckBox*>& boxes, std::span<const BitDef> table,
              std::int32_t bits) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setChecked((bits & table[i].bit) != 0);
    }
}

// `original` with the bits of the table's boxes as the boxes show them.
std::int32_t StoreBits(const std::vector<QCheckBox*>& boxes, std::span<const BitDef> table,
                       std::int32_t original) {
    std::int64_t bits = original;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Each box changes its own bit and no other. With boxes for bits 1 and 2, the first clear
        // and the second checked, an original of 5 becomes 4 and then 6: bit 4, which has no box,
        // stays.
        bits = boxes[i]->isChecked() ? bits | table[i].bit : bits & ~table[i].bit;
    }
    return static_cast<std::int32_t>(bits);
}

// What a player pays for an item of PriceOfExample coins, and receives for one, from
// keepers and players of equal charisma: the servers' own float sums.
int BuyPrice(double buy) {
    // The product is taken in float and then cut to a whole number, and the width matters: 100
    // times 1.15 rounds to 115 in float, but stays just under 115 in double and would be cut to
    // 114.
    return static_cast<int>(PriceOfExample * static_cast<float>(buy));
}
int SellPrice(double buy, double sell) {
    return static_cast<int>(PriceOfExample *
                            std::min(static_cast<float>(sell), static_cast<float>(buy)));
}

} // namespace

ShopFields::ShopFields(QWidget* parent, QGroupBox* frameVNum, QLineEdit* textVNum)
    : textVNum_(textVNum) {
    layout_ = new QHBoxLayout;
    buildFirstColumn(parent, frameVNum);
    buildSecondColumn(parent);
    // Comes last because it fills the item type picker of the first column and enables the flag
    // boxes of the second, which must exist by then.
    setDialect(Dialect::Circle);
}

// Defined here and not in the header, where ShopVnumList is only declared: unique_ptr needs the
// complete type to delete it.
ShopFields::~ShopFields() = default;

void ShopFields::buildFirstColumn(QWidget* parent, QGroupBox* frameVNum) {
    auto* column = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    MakeNumberField(textVNum_, ShopVnumRule);
    textVNum_->setFixedWidth(80);
    top->addWidget(frameVNum);

    auto* frameKeeper = MakeFrame(parent, "frameKeeper", "Keeper");
    textKeeper_ = NumberField(frameKeeper, "textKeeper", KeeperRule, 70);
    comboKeeper_ = new QComboBox(frameKeeper);
    comboKeeper_->setObjectName(QStringLiteral("comboKeeper"));
    comboKeeper_->setMinimumWidth(170);
    comboKeeper_->setMaxVisibleItems(20);
    UseFixedFont(comboKeeper_);
    auto* keeper = new QHBoxLayout(frameKeeper);
    keeper->addWidget(textKeeper_);
    keeper->addWidget(comboKeeper_, 1);
    top->addWidget(frameKeeper, 1);
    column->addLayout(top);
    // The activated signal comes from a choice by the user, not from setCurrentIndex. Setting the
    // text sends textChanged but not textEdited, so the edit has to be reported here.
    QObject::connect(comboKeeper_, &QComboBox::activated, parent, [this](int index) {
        textKeeper_->setText(QString::number(comboKeeper_->itemData(index).toLongLong()));
        edited();
    });
    QObject::connect(textKeeper_, &QLineEdit::textEdited, parent, [this] { edited(); });
    // The picker follows the field whether the text was typed or set by show(). Moving the picker
    // sends no activated signal, so the two do not call each other in a circle. An empty field
    // looks up -1, the number for no keeper.
    QObject::connect(textKeeper_, &QLineEdit::textChanged, parent,
                     [this] { SelectVnum(comboKeeper_, Number(textKeeper_, -1)); });

    // The word "Product" becomes part of the widgets' object names, as in listProducts and
    // textProduct.
    products_ = std::make_unique<ShopVnumList>(parent, QStringLiteral("Product"),
                                               QStringLiteral("Products (always for sale)"));
    products_->onEdited([this] { edited(); });
    column->addWidget(products_->frame(), 1);

    auto* frameFactors = MakeFrame(parent, "frameFactors", "Prices (times the item's cost)");
    auto* grid = new QGridLayout(frameFactors);
    static const char* const labels[] = {"labelBuyFactor", "labelSellFactor"};
    static const char* const captions[] = {"A player pays", "The shop pays"};
    static const char* const fields[] = {"textBuyFactor", "textSellFactor"};
    static const char* const prices[] = {"labelBuyPrice", "labelSellPrice"};
    for (int i = 0; i < 2; ++i) {
        Factor& f = factors_[static_cast<std::size_t>(i)];
        f.field = MakeFixedField(frameFactors, fields[i]);
        f.field->setFixedWidth(80);
        // A decimal number as the servers read it: no sign but "-", no exponent.
        f.field->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("-?[0-9]{0,6}(\\.[0-9]{0,6})?")), f.field));
        f.price = MakeLabel(frameFactors, prices[i], "");
        grid->addWidget(MakeLabel(frameFactors, labels[i], captions[i]), i, 0);
        grid->addWidget(f.field, i, 1);
        grid->addWidget(f.price, i, 2);
        QObject::connect(f.field, &QLineEdit::textEdited, parent, [this] { edited(); });
        // Connected to textChanged, so the prices are worked out for factors set by show() and
        // clear() as well as for typed ones.
        QObject::connect(f.field, &QLineEdit::textChanged, parent, [this] { updatePrices(); });
    }
    grid->setColumnStretch(2, 1);
    column->addWidget(frameFactors);
    column->addWidget(buildBuyTypes(parent), 1);

    auto* frameTemper = MakeFrame(parent, "frameTemper", "Temper (when a player cannot pay)");
    temper_ = std::make_unique<OptionGroup>(frameTemper, ShopTemperTable, 2);
    temper_->onClicked([this](int) { edited(); });
    column->addWidget(frameTemper);
    column->addWidget(buildHours(parent));
    layout_->addLayout(column);
}

QGroupBox* ShopFields::buildBuyTypes(QWidget* parent) {
    auto* frame = MakeFrame(parent, "frameBuyTypes", "Item Types Bought");
    listBuyTypes_ = MakeList(frame, QStringLiteral("listBuyTypes"));
    GrowingList(listBuyTypes_);
    comboBuyType_ = new QComboBox(frame);
    comboBuyType_->setObjectName(QStringLiteral("comboBuyType"));
    comboBuyType_->setMaxVisibleItems(24);
    UseFixedFont(comboBuyType_);
    textBuyKeywords_ = MakeTextField(frame, "textBuyKeywords");
    textBuyKeywords_->setPlaceholderText(QStringLiteral("keywords (optional)"));
    buttonAddBuyType_ = MakeButton(frame, "buttonAddBuyType", "Add");
    buttonRemoveBuyType_ = MakeButton(frame, "buttonRemoveBuyType", "Remove");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(listBuyTypes_, 0, 0, 1, 4);
    grid->addWidget(comboBuyType_, 1, 0);
    grid->addWidget(textBuyKeywords_, 1, 1);
    grid->addWidget(buttonAddBuyType_, 1, 2);
    grid->addWidget(buttonRemoveBuyType_, 1, 3);
    grid->setRowStretch(0, 1);
    // This signal is also sent when code moves the index, so setDialect() choosing no type turns
    // the Add button off.
    QObject::connect(comboBuyType_, &QComboBox::currentIndexChanged, parent,
                     [this] { updateBuyTypeButtons(); });
    QObject::connect(listBuyTypes_, &QListWidget::itemSelectionChanged, parent,
                     [this] { updateBuyTypeButtons(); });
    QObject::connect(buttonAddBuyType_, &QPushButton::clicked, parent, [this] { addBuyType(); });
    QObject::connect(buttonRemoveBuyType_, &QPushButton::clicked, parent,
                     [this] { removeBuyType(); });
    return frame;
}

void ShopFields::buildSecondColumn(QWidget* parent) {
    auto* column = new QVBoxLayout;
    auto* frameMessages =
        MakeFrame(parent, "frameMessages", "Messages (\"%s \" first: the player)");
    auto* grid = new QGridLayout(frameMessages);
    for (const ShopMessageDef& def : ShopMessageTable) {
        // The place comes from the message's own number, not from the order of the table, and
        // show() and store() use the same index for shop.messages. Message 3 has its label in grid
        // row 6 and its field in row 7.
        const int i = static_cast<int>(def.message);
        // The names are kept in locals because constData() points into them and must stay valid
        // during the calls below.
        const QByteArray label = "labelMessage" + QByteArray::number(i);
        const QByteArray field = "textMessage" + QByteArray::number(i);
        QLineEdit* text = MakeTextField(frameMessages, field.constData());
        text->setMinimumWidth(360);
        text->setToolTip(QString::fromLatin1(def.field));
        messages_[static_cast<std::size_t>(i)] = text;
        grid->addWidget(MakeLabel(frameMessages, label.constData(), def.purpose), 2 * i, 0);
        grid->addWidget(text, 2 * i + 1, 0);
        QObject::connect(text, &QLineEdit::textEdited, parent, [this] { edited(); });
    }
    grid->setVerticalSpacing(2);
    column->addWidget(frameMessages);

    auto* flags = new QHBoxLayout;
    auto* frameFlags = MakeFrame(parent, "frameShopFlags", "Shop Flags");
    shopFlags_ = BitBoxes(frameFlags, ShopFlagTable, 1, [this] { edited(); });
    flags->addWidget(frameFlags);
    auto* frameNoTrade = MakeFrame(parent, "frameNoTrade", "Will Not Trade With");
    noTrade_ = BitBoxes(frameNoTrade, NoTradeTable, 2, [this] { edited(); });
    flags->addWidget(frameNoTrade);
    column->addLayout(flags);

    rooms_ = std::make_unique<ShopVnumList>(parent, QStringLiteral("Room"),
                                            QStringLiteral("Rooms (where the keeper trades)"));
    rooms_->onEdited([this] { edited(); });
    column->addWidget(rooms_->frame(), 1);
    layout_->addLayout(column);
}

QGroupBox* ShopFields::buildHours(QWidget* parent) {
    auto* frame = MakeFrame(parent, "frameHours", "Opening Hours (0 to 28)");
    auto* row = new QHBoxLayout(frame);
    // The order open, close, open, close is that of hours_, and the arrays in show() and store()
    // list the record's fields in the same order; a change to one must be made in all three.
    static const char* const names[] = {"textOpen1", "textClose1", "textOpen2", "textClose2"};
    static const char* const captions[] = {"Open", "to", "and", "to"};
    static const char* const labels[] = {"labelOpen1", "labelClose1", "labelOpen2", "labelClose2"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = NumberField(frame, names[i], HourRule, 50);
        hours_[static_cast<std::size_t>(i)] = field;
        row->addWidget(MakeLabel(frame, labels[i], captions[i]));
        row->addWidget(field);
        QObject::connect(field, &QLineEdit::textEdited, parent, [this] { edited(); });
    }
    row->addStretch();
    return frame;
}

void ShopFields::edited() {
    if (edited_) {
        edited_();
    }
}

void ShopFields::setNames(const ZoneNames& names) {
    FillVnumPicker(comboKeeper_, &names.mobiles);
    // Filling the picker leaves it with nothing chosen, so the keeper in the field is looked up
    // again among the new names.
    SelectVnum(comboKeeper_, Number(textKeeper_, -1));
    products_->setNames(&names.objects);
    // The rooms come as records, but the list wants a map of plain names. rooms_ keeps a pointer
    // to that map, so it is a member and not a local.
    roomNames_.clear();
    for (const auto& [vnum, room] : names.rooms) {
        roomNames_.emplace(vnum, room.name);
    }
    rooms_->setNames(&roomNames_);
}

void ShopFields::setDialect(Dialect dialect) {
    // Factors already on show keep their text until the next show(): 1.5 is written "1.50" for
    // tbaMUD and "1.5" for CircleMUD 3.
    dialect_ = dialect;
    comboBuyType_->clear();
    const auto names = ItemTypeNames(dialect);
    // Every type gets a row, in order, so the picker's row is the type's number; addBuyType()
    // depends on that.
    for (std::size_t type = 0; type < names.size(); ++type) {
        comboBuyType_->addItem(QString::fromLatin1(names[type]), static_cast<int>(type));
    }
    // A combo box selects its first item when one is added to an empty box, so the choice is taken
    // back and the user has to pick a type before adding.
    comboBuyType_->setCurrentIndex(-1);
    const auto known = ShopFlags(dialect);
    for (std::size_t i = 0; i < shopFlags_.size(); ++i) {
        // The dialect's flags are taken to be the first ones of ShopFlagTable. A disabled box
        // still shows its bit and StoreBits still reads it, so a flag the server does not know is
        // kept as it was.
        shopFlags_[i]->setEnabled(i < known.size());
    }
    // The lines name types by the dialect's table, so entries already in the list are written
    // anew.
    fillBuyTypes();
    updatePrices();
}

// An entry read or added by name shows that name; one held by number shows the number with the
// type's name in brackets. Keywords follow after a blank.
QString ShopFields::buyTypeLine(const ShopBuyType& entry) const {
    QString line;
    if (!entry.name.empty()) {
        line = ToDisplay(entry.name);
    } else {
        line = QString::number(entry.type);
        const auto names = ItemTypeNames(dialect_);
        // The number may come from a file and lie outside the table, so it is checked before it is
        // used as an index; such a type shows as its bare number.
        if (entry.type >= 0 && entry.type < static_cast<std::int32_t>(names.size())) {
            line += QStringLiteral(" (%1)").arg(QString::fromLatin1(names[entry.type]));
        }
    }
    if (!entry.keywords.empty()) {
        line += QLatin1Char(' ') + ToDisplay(entry.keywords);
    }
    return line;
}

// Row i of the list is always buyTypes_[i], which removeBuyType() needs to turn a row into an
// entry. The rebuild drops the selection, so a caller that wants a row selected sets it
// afterwards.
void ShopFields::fillBuyTypes() {
    listBuyTypes_->clear();
    for (const ShopBuyType& entry : buyTypes_) {
        listBuyTypes_->addItem(buyTypeLine(entry));
    }
    // Whether Add is enabled depends on the number of entries, and a change of that number need
    // not come with a selection signal.
    updateBuyTypeButtons();
}

void ShopFields::addBuyType() {
    const int type = comboBuyType_->currentIndex();
    // The same limits as the Add button's, checked again here so that the list cannot grow past
    // what a shop holds by another way in.
    if (type < 0 || static_cast<int>(buyTypes_.size()) >= MaxShopListEntries) {
        return;
    }
    ShopBuyType entry;
    entry.type = type;
    // As each server's own files have them: CircleMUD 3's by name, tbaMUD's saver's by
    // number.
    if (dialect_ == Dialect::Circle) {
        entry.name = ItemTypeNames(dialect_)[static_cast<std::size_t>(type)];
    }
    entry.keywords = FromDisplay(textBuyKeywords_->text().trimmed());
    buyTypes_.push_back(entry);
    textBuyKeywords_->clear();
    fillBuyTypes();
    listBuyTypes_->setCurrentRow(listBuyTypes_->count() - 1);
    // Reported last, so that a handler that calls store() finds the new entry in place.
    edited();
}

void ShopFields::removeBuyType() {
    const auto selected = listBuyTypes_->selectedItems();
    // Goes by the selection and not by the current row, which a list can have without showing it
    // as selected. The Remove button is enabled by the same selection.
    const int row = selected.isEmpty() ? -1 : listBuyTypes_->row(selected.constFirst());
    if (row < 0 || row >= static_cast<int>(buyTypes_.size())) {
        return;
    }
    buyTypes_.erase(buyTypes_.begin() + row);
    fillBuyTypes();
    edited();
}

void ShopFields::updateBuyTypeButtons() {
    buttonAddBuyType_->setEnabled(comboBuyType_->currentIndex() >= 0 &&
                                  static_cast<int>(buyTypes_.size()) < MaxShopListEntries);
    buttonRemoveBuyType_->setEnabled(!listBuyTypes_->selectedItems().isEmpty());
}

std::optional<double> ShopFields::factor(const Factor& f) const {
    // An untouched field gives back the record's own value without a trip through text. The second
    // test is for clear(), after which text and shown text are both empty and equal while f.value
    // still holds the last shop's factor.
    if (f.field->text() == f.shown && !f.shown.isEmpty()) {
        return f.value;
    }
    bool ok = false;
    // The field's validator lets through texts that are no number yet, such as "-" or "."; the
    // conversion fails on them and the factor counts as missing.
    const double value = f.field->text().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void ShopFields::updatePrices() {
    const auto buy = factor(factors_[0]);
    const auto sell = factor(factors_[1]);
    factors_[0].price->setText(
        buy ? QStringLiteral("%1 coins for a %2-coin item").arg(BuyPrice(*buy)).arg(PriceOfExample)
            : QString());
    // What the shop pays is capped by what it asks, so this price needs both factors; if either is
    // missing the label stays empty.
    factors_[1].price->setText(buy && sell ? QStringLiteral("%1 coins for a %2-coin item")
                                                 .arg(SellPrice(*buy, *sell))
                                                 .arg(PriceOfExample)
                                           : QString());
}

void ShopFields::show(const ShopRecord& shop) {
    textVNum_->setText(QString::number(shop.vnum));
    textKeeper_->setText(QString::number(shop.keeper));
    products_->show(shop.products);
    const double values[] = {shop.buyFactor, shop.sellFactor};
    for (int i = 0; i < 2; ++i) {
        Factor& f = factors_[static_cast<std::size_t>(i)];
        // The value and the shown text are set before the field, because setText() runs
        // updatePrices() at once and factor() compares the field with f.shown.
        f.value = values[i];
        f.shown = QString::fromStdString(FactorText(values[i], dialect_));
        f.field->setText(f.shown);
    }
    buyTypes_ = shop.buyTypes;
    fillBuyTypes();
    for (std::size_t i = 0; i < ShopMessageCount; ++i) {
        messages_[i]->setText(ToDisplay(shop.messages[i]));
    }
    // A temper that no option stands for leaves the group without a choice. The number is kept
    // here, and store() writes it back unless the user picks an option.
    shownTemper_ = shop.temper;
    if (!temper_->select(shop.temper)) {
        temper_->selectNone();
    }
    ShowBits(shopFlags_, ShopFlagTable, shop.flags);
    ShowBits(noTrade_, NoTradeTable, shop.noTrade);
    rooms_->show(shop.rooms);
    const std::int32_t hours[] = {shop.open1, shop.close1, shop.open2, shop.close2};
    for (std::size_t i = 0; i < hours_.size(); ++i) {
        hours_[i]->setText(QString::number(hours[i]));
    }
}

void ShopFields::clear() {
    textVNum_->clear();
    textKeeper_->clear();
    products_->show({});
    for (Factor& f : factors_) {
        // With the shown text gone too, factor() finds no number in the empty field, and
        // invalidField() reports it.
        f.shown.clear();
        f.field->clear();
    }
    buyTypes_.clear();
    fillBuyTypes();
    textBuyKeywords_->clear();
    for (QLineEdit* message : messages_) {
        message->clear();
    }
    temper_->selectNone();
    ShowBits(shopFlags_, ShopFlagTable, 0);
    ShowBits(noTrade_, NoTradeTable, 0);
    rooms_->show({});
    for (QLineEdit* hour : hours_) {
        hour->clear();
    }
}

// Names the first field that fails, from the number down to the hours. It asks whether each holds
// a number, not whether an hour lies in 0 to 28. Products and rooms need no check, as their lists
// take in numbers alone.
QString ShopFields::invalidField() const {
    if (!FieldNumber(textVNum_)) {
        return QStringLiteral("VNum must be a whole number.");
    }
    if (!FieldNumber(textKeeper_)) {
        return QStringLiteral("Keeper must be a mobile's number, or -1 for none.");
    }
    if (!factor(factors_[0]) || !factor(factors_[1])) {
        return QStringLiteral("Both price factors must be decimal numbers, as 1.15.");
    }
    for (QLineEdit* hour : hours_) {
        if (!FieldNumber(hour)) {
            return QStringLiteral("The opening hours must be whole numbers, 0 to 28.");
        }
    }
    return {};
}

// A number or factor field without a value leaves the record's own in place, except the keeper,
// which becomes -1.
void ShopFields::store(ShopRecord& shop) const {
    shop.vnum = Number(textVNum_, shop.vnum);
    shop.keeper = Number(textKeeper_, -1);
    shop.products = products_->values();
    shop.buyFactor = factor(factors_[0]).value_or(shop.buyFactor);
    shop.sellFactor = factor(factors_[1]).value_or(shop.sellFactor);
    shop.buyTypes = buyTypes_;
    for (std::size_t i = 0; i < ShopMessageCount; ++i) {
        shop.messages[i] = FromDisplay(messages_[i]->text());
    }
    shop.temper = temper_->selected().value_or(shownTemper_);
    // The record's present flags go in as the original, so `shop` should be the record that was
    // shown, or bits without a box come from another shop.
    shop.flags = StoreBits(shopFlags_, ShopFlagTable, shop.flags);
    shop.noTrade = StoreBits(noTrade_, NoTradeTable, shop.noTrade);
    shop.rooms = rooms_->values();
    std::int32_t* hours[] = {&shop.open1, &shop.close1, &shop.open2, &shop.close2};
    for (std::size_t i = 0; i < hours_.size(); ++i) {
        *hours[i] = Number(hours_[i], *hours[i]);
    }
}

} // namespace zw
