/*
 * Keeps undo and redo steps in one deque, split by an index: steps before it are done, the rest
 * are undone. Pushing drops the undone ones, then trims from the front. Taking a step runs its
 * function and moves the index by one.
 */
#include "toolkit/History.h"

namespace zw {

void History::push(HistoryStep step) {
    while (count() > index_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    index_ = count();
    trim();
}

void History::trim() {
    while (count() > 1 && (count() > MaxSteps || bytes_ > MaxBytes)) {
        bytes_ -= steps_.front().bytes;
        steps_.pop_front();
        // The index counts from the front, so it falls with each step removed: 1001 steps at index
        // 1001 become 1000 at index 1000.
        --index_;
    }
}

void History::clear() {
    steps_.clear();
    index_ = 0;
    bytes_ = 0;
}

const HistoryStep* History::next(bool back) const {
    if (back ? !canUndo() : !canRedo()) {
        return nullptr;
    }
    // With three steps and the index at 2, undo gets step 1 and redo gets step 2.
    return &steps_[static_cast<std::size_t>(back ? index_ - 1 : index_)];
}

void History::take(bool back) {
    if (back ? !canUndo() : !canRedo()) {
        return;
    }
    if (back) {
        --index_;
        steps_[static_cast<std::size_t>(index_)].undo();
    } else {
        steps_[static_cast<std::size_t>(index_)].redo();
        ++index_;
    }
}

} // namespace zw
