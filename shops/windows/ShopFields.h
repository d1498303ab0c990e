#pragma once

#include "core/Dialect.h"
#include "shops/records/ShopRecord.h"
#include "toolkit/FlagBoxes.h"
#include "worlds/names/ZoneNames.h"

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace zw {

class ShopVnumList;

// The fields of one shop in the shop editor, in two columns of frames: its number, the
// keeper with a picker of the mobiles read, the products (objects) with their picker, the
// two factors with what a player pays and receives for a 100-coin item, the item types
// bought with their keywords, the seven messages with what each is for, the temper, the
// shop flags and whom the shop will not trade with, the rooms with their picker, and the
// two spans of opening hours.
class ShopFields {
public:
    // The number is the window's own field `textVNum` in its frame `frameVNum`, which the
    // fields give the shops' number rule and lay out first.
    ShopFields(QWidget* parent, QGroupBox* frameVNum, QLineEdit* textVNum);
    ~ShopFields();

    // The two columns, for the window's layout.
    QHBoxLayout* layout() const { return layout_; }

    // Called after every edit the builder makes in the fields.
    void onEdited(std::function<void()> handler) { edited_ = std::move(handler); }

    // The mobiles, objects and rooms the pickers offer; `names` outlives the fields.
    void setNames(const ZoneNames& names);
    // The item type names and the shop flags of the dialect's server.
    void setDialect(Dialect dialect);

    // Shows `shop`; a value the fields are not edited in is stored back as it was shown.
    void show(const ShopRecord& shop);
    // Every field empty, no option and no box chosen.
    void clear();
    // A message naming the field that cannot be stored, or an empty text.
    QString invalidField() const;
    // Stores the fields into `shop`, which keeps the flags that have no box.
    void store(ShopRecord& shop) const;

private:
    struct Factor {
        QLineEdit* field = nullptr;
        QLabel* price = nullptr;
        QString shown; // the text show() put into the field
        double value = 0;
    };

    void buildFirstColumn(QWidget* parent, QGroupBox* frameVNum);
    void buildSecondColumn(QWidget* parent);
    QGroupBox* buildBuyTypes(QWidget* parent);
    QGroupBox* buildHours(QWidget* parent);
    void edited();
    void fillBuyTypes();
    void addBuyType();
    void removeBuyType();
    void updateBuyTypeButtons();
    void updatePrices();
    // The factor the field stands for; nullopt when it holds no decimal number.
    std::optional<double> factor(const Factor& f) const;
    QString buyTypeLine(const ShopBuyType& type) const;

    Dialect dialect_ = Dialect::Circle;
    std::map<std::int32_t, std::string> roomNames_; // the rooms' names, for their picker
    QHBoxLayout* layout_;
    QLineEdit* textVNum_;
    QLineEdit* textKeeper_;
    QComboBox* comboKeeper_;
    std::unique_ptr<ShopVnumList> products_;
    std::unique_ptr<ShopVnumList> rooms_;
    std::array<Factor, 2> factors_{};
    std::vector<ShopBuyType> buyTypes_;
    QListWidget* listBuyTypes_;
    QComboBox* comboBuyType_;
    QLineEdit* textBuyKeywords_;
    QPushButton* buttonAddBuyType_;
    QPushButton* buttonRemoveBuyType_;
    std::array<QLineEdit*, ShopMessageCount> messages_{};
    std::unique_ptr<OptionGroup> temper_;
    std::int32_t shownTemper_ = 0;
    std::vector<QCheckBox*> shopFlags_;
    std::vector<QCheckBox*> noTrade_;
    std::array<QLineEdit*, 4> hours_{};
    std::function<void()> edited_;
};

} // namespace zw
