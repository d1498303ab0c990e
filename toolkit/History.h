#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zw {

class OpenFile;

// The files one change spans when it is more than one file's step (an exit in one file
// and its way back in another): each file's history holds a step of its own with the same
// link, and the change is taken back or made again only in all of them at once.
struct StepLink {
    std::vector<std::weak_ptr<OpenFile>> files;
};

// One step of a file's history (a Save, a Delete, a move of a zone command): what it
// changed, as a function that takes the change back (`undo`) and one that makes it again
// (`redo`), each touching only the records the step concerns. `vnum` is the number of the
// record the step concerns (a zone file's steps: the zone's), `row` where that record
// stands in the list after the step and `rowBefore` where it stood before (-1: nowhere).
// `bytes` is about what the step keeps in memory.
struct HistoryStep {
    QString text; // "Save Room 3001"
    std::int32_t vnum = -1;
    int rowBefore = -1;
    int row = -1;
    std::function<void()> undo;
    std::function<void()> redo;
    std::size_t bytes = 0;
    // Set on the step of each file of a change over several files.
    std::shared_ptr<const StepLink> link;
};

// The steps of one file's history, oldest first, and where in them the file stands. It
// keeps at most MaxSteps steps and about MaxBytes of what they changed: the oldest steps
// go first. The newest step always stays, however large.
class History {
public:
    static constexpr int MaxSteps = 1000;
    static constexpr std::size_t MaxBytes = std::size_t{64} << 20;

    // Adds `step`, whose change is already made; the steps that were undone are dropped.
    void push(HistoryStep step);
    void clear();

    int count() const { return static_cast<int>(steps_.size()); }
    // How many steps are done: the next undo takes step index() - 1 back.
    int index() const { return index_; }
    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < count(); }
    // The step an undo (`back`) or a redo would take, or nullptr.
    const HistoryStep* next(bool back) const;
    // Takes that step: its change is undone or made again.
    void take(bool back);
    // What the kept steps hold, about.
    std::size_t bytes() const { return bytes_; }

private:
    void trim();

    std::deque<HistoryStep> steps_;
    int index_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace zw
