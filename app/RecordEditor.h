#pragma once

#include "app/Globals.h"
#include "app/ZoneWindow.h"
#include "core/LoadInfo.h"
#include "core/Result.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zw {

// What tells the three editors apart in the shared workflow.
struct EditorKind {
    QString word;             // "Room": stands in the messages
    QString windowName;       // "formRoom"
    QString designCaption;    // "Room Editor"
    QString listName;         // "listRoomSelect"
    QString listFrameName;    // "frameRoomSelect"
    QString listFrameCaption; // "Room Select"
    QString extension;        // ".wld"
    bool focusVNumAfterClearAll = true;
};

// The record editor workflow shared by the room, mobile and object editors: the record
// list, the caption counter, New, Save with its overwrite questions, Edit and
// double-click, Delete, Clear All, Done and Cancel, the changed flag, and the write and
// read-back of the whole file at every Save and Delete. An editor adds its fields through
// the hooks below; TableEditor binds the hooks that only concern the table.
class RecordEditor : public ZoneWindow {
    Q_OBJECT
public:
    RecordEditor(Globals& globals, EditorKind kind);

    // A new file of `zone`: nothing is read; the first Save creates the file.
    void NewFile(int zone);
    // Reads the zone's file from the world directory into the table and fills the list.
    // On an error the table is reset and the error returned.
    Status LoadFile(int zone);
    // Shows the record at `index`.
    void LoadRecord(int index);
    // The Save command.
    void Save();
    // Sets the changed flag and enables Save.
    void HasChanged();
    // Clears every field of the window (the editor's own rules); the table is untouched.
    virtual void ClearAll() = 0;

    int zoneNumber() const { return zone_; }
    int recordCount() const { return count_; }
    int currentIndex() const { return current_; }
    bool isChanged() const { return changed_; }
    // The file the editor reads and writes: world directory, zone number, extension.
    QString filePath() const;

protected:
    // Lays out nothing: the editor puts these controls into its own layout.
    QGroupBox* frameSelect_;
    QListWidget* listSelect_;
    QGroupBox* frameVNum_;
    QLineEdit* textVNum_;
    QPushButton* buttonNew_;
    QPushButton* buttonSave_;
    QPushButton* buttonEdit_;
    QPushButton* buttonDelete_;
    QPushButton* buttonClearAll_;
    QPushButton* buttonCancel_;
    QPushButton* buttonDone_;

    Globals& globals_;
    const EditorKind kind_;
    LineEnd lineEnd_ = NativeLineEnd();

    // Fills the fields from record `index` (the window has just been cleared).
    virtual void fillFields(int index) = 0;
    // Sets the defaults a New record starts with (after ClearAll and the VNum).
    virtual void applyNewDefaults() {}
    // Sets the defaults the first record of a new file starts with (after ClearAll and
    // the VNum), before the changed flag is cleared.
    virtual void applyNewFileDefaults() {}
    // A message naming the field that cannot be stored, or an empty text.
    virtual QString invalidField() const;
    // Runs at Save once the fields are valid, before the search for the record to store
    // into (the object editor stores its flags into the current record here).
    virtual void beforeSearch() {}
    // Stores the fields into record `target`; sub-record controls go to the current index.
    virtual void storeFields(int target) = 0;
    // Whether Save treats record `index` as the one `vnum` names.
    virtual bool recordMatches(int index, std::int32_t vnum) const = 0;
    // The list line of record `index`: vnum, tab, name or short description.
    virtual QString listLine(int index) const = 0;

    // The table.
    virtual Result<LoadInfo> readTable(const std::string& path) = 0;
    virtual Status writeTable(const std::string& path) = 0;
    virtual void resetTable() = 0;
    virtual void resetRecord(int index) = 0;
    // Moves the records after `index` down one place; the last place becomes a reset one.
    virtual void removeRecord(int index) = 0;
    // A copy of the table that the returned function puts back.
    virtual std::function<void()> snapshot() = 0;

    // The VNum the field holds (checked by invalidField()).
    std::int32_t vnumField() const;

    // The row of New, Save, Edit, Delete, Clear All and then `more` from the left edge,
    // Done and Cancel at the right edge.
    QHBoxLayout* makeEditorButtonRow(std::initializer_list<QPushButton*> more = {}) const;

    // Opens a dialog of the current record: made of the globals and this editor, and set
    // up for the current index.
    template <typename Dialog> void openRecordDialog() {
        auto dialog = std::make_unique<Dialog>(globals_, *this);
        dialog->SetupForm(currentIndex());
        openChild(std::move(dialog));
    }

    void onFinished() override;

private:
    void newRecord();
    void editSelected();
    void deleteSelected();
    void clearAllAsked();
    void done();
    void cancel();
    void listClicked();
    int selectedRow() const;
    // Writes the table and reads it back; on a failed write puts `before` back.
    bool writeAndReadBack(const std::function<void()>& before);
    void fillList();
    QString title(const QString& what) const;

    int zone_ = 0;
    int count_ = 0;
    int current_ = 0;
    bool changed_ = false;
};

// The table hooks of RecordEditor for one kind of table.
template <typename Table> class TableEditor : public RecordEditor {
public:
    using Reader = std::function<Result<LoadInfo>(const std::string& path, Table& table)>;
    using Writer = std::function<Status(const std::string& path, Table& table, int count, int zone,
                                        LineEnd lineEnd)>;

    TableEditor(Globals& globals, EditorKind kind, Table& table, Reader reader, Writer writer,
                void (*reset)(Table&))
        : RecordEditor(globals, std::move(kind)), table_(table), reader_(std::move(reader)),
          writer_(std::move(writer)), reset_(reset) {}

protected:
    Table& table_;

    Result<LoadInfo> readTable(const std::string& path) override { return reader_(path, table_); }
    Status writeTable(const std::string& path) override {
        return writer_(path, table_, recordCount(), zoneNumber(), lineEnd_);
    }
    void resetTable() override { reset_(table_); }
    // A record's reset state is its default value, but for what the kind's reset keeps.
    void resetRecord(int index) override {
        typename Table::value_type fresh{};
        keepAcrossReset(table_[index], fresh);
        table_[index] = std::move(fresh);
    }
    void removeRecord(int index) override {
        for (int i = index; i + 1 < static_cast<int>(table_.size()); ++i) {
            table_[i] = table_[i + 1];
        }
        resetRecord(static_cast<int>(table_.size()) - 1);
    }
    std::function<void()> snapshot() override {
        auto copy = std::make_shared<Table>(table_);
        return [this, copy] { table_ = *copy; };
    }
    // What a kind's reset leaves alone in a record (objects keep some display state).
    virtual void keepAcrossReset(const typename Table::value_type&, typename Table::value_type&) {}

private:
    Reader reader_;
    Writer writer_;
    void (*reset_)(Table&);
};

} // namespace zw
