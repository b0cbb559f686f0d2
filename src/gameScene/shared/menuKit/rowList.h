#pragma once

#include <functional>
#include <optional>

#include "engine/display/group.h"
#include "engine/widget/scrollView.h"

namespace fivefold {

class Stage;

/// A list of rows of one height in a window that the finger scrolls up and down. A row is built by the caller; a
/// tap on it (or a lone synthetic release) tells its index, and a drag that starts on it scrolls the list. Rows that
/// answer on `TouchPhase::began` tell their index as the finger comes down, whatever the touch goes on to do.
class RowList {
public:
    using Build = std::function<std::shared_ptr<DisplayObject>(std::size_t index)>;
    using Tapped = std::function<void(std::size_t index)>;

    RowList(Stage& stage, Group& layer, Rect window, double rowHeight, std::optional<ScrollBarCells> bar = {});

    /// Replaces every row and scrolls back to the top.
    void setRows(std::size_t count, const Build& build, Tapped tapped, TouchPhase answersOn = TouchPhase::ended);
    std::size_t size() const { return rows_.size(); }
    Handle<DisplayObject> row(std::size_t index) const { return index < rows_.size() ? rows_[index] : nullptr; }
    Handle<ScrollView> view() const { return view_; }

private:
    Handle<ScrollView> view_;
    double rowHeight_;
    std::vector<Handle<DisplayObject>> rows_;
};

}  // namespace fivefold
