#pragma once

#include <functional>
#include <vector>

#include "engine/display/group.h"
#include "engine/widget/scrollView.h"

namespace fivefold {

class Stage;

/// A scrolling list of rows of one size, each a group whose origin is the row's centre. A release without a drag is
/// a tap on its row; a drag scrolls and opens nothing, and a cancelled touch leaves nothing behind.
class RowList {
public:
    using Tapped = std::function<void(std::size_t row)>;

    RowList(Stage& stage, Group& layer, Rect window, Size rowSize, Tapped tapped);

    /// Drops every row and makes `count` empty ones, scrolled to the top.
    void reset(std::size_t count);
    Group& row(std::size_t index) { return *rows_.at(index); }
    Handle<Group> rowHandle(std::size_t index) const { return rows_.at(index); }
    std::size_t size() const { return rows_.size(); }
    Handle<ScrollView> view() const { return view_; }

private:
    Handle<ScrollView> view_;
    Size rowSize_;
    Tapped tapped_;
    std::vector<Handle<Group>> rows_;
};

}  // namespace fivefold
