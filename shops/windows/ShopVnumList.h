#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace zw {

// A shop's list of virtual numbers (its products, its rooms) in its frame: the list, one
// line per entry with the name read from the world files, a number field with a picker
// of the names read, and Add and Remove. The controls are named after `stem`
// ("Product": listProducts, textProduct, comboProduct, buttonAddProduct,
// buttonRemoveProduct).
class ShopVnumList {
public:
    ShopVnumList(QWidget* parent, const QString& stem, const QString& caption);

    QGroupBox* frame() const { return frame_; }

    // Called after every edit the builder makes in the list.
    void onEdited(std::function<void()> handler) { edited_ = std::move(handler); }

    // The names the picker offers and the list lines show, vnum to name.
    void setNames(const std::map<std::int32_t, std::string>* names);
    void show(const std::vector<std::int32_t>& vnums);
    const std::vector<std::int32_t>& values() const { return vnums_; }

private:
    QString line(std::int32_t vnum) const;
    void fillList();
    void add();
    void remove();
    void updateButtons();
    void edited();

    const std::map<std::int32_t, std::string>* names_ = nullptr;
    std::vector<std::int32_t> vnums_;
    QGroupBox* frame_;
    QListWidget* list_;
    QLineEdit* field_;
    QComboBox* picker_;
    QPushButton* buttonAdd_;
    QPushButton* buttonRemove_;
    std::function<void()> edited_;
};

// Fills `picker` with "vnum name" entries of `names`, each with its vnum as data.
// A list of the shop's fields: five lines high at first, growing with the window.
void GrowingList(QListWidget* list);

void FillVnumPicker(QComboBox* picker, const std::map<std::int32_t, std::string>* names);
// Selects the entry of `vnum` in `picker`, or none.
void SelectVnum(QComboBox* picker, std::int32_t vnum);

} // namespace zw
