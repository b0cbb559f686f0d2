#pragma once

#include <functional>
#include <vector>

#include "engine/widget/scrollView.h"

namespace fivefold {

struct RowOptions {
    double height = 60;
    Color colour = Color{1, 1, 1, 1};
    bool category = false;  ///< Stays pinned at the top while the rows below it scroll.
};

/// A row being drawn: add its contents to `view`, which lies at the row's top-left corner.
struct RowRender {
    Group& view;
    std::size_t index;
    double width;
    double height;
};

/// A touch on a row: "began" when pressed, "ended" for a release that is a tap, "cancelled" when the touch became
/// a drag of the table.
struct RowTouch {
    TouchPhase phase = TouchPhase::began;
    std::size_t index = 0;
    Handle<Group> row;
};

/// A vertical list of rows of set heights, drawn through `onRowRender` when they come into view and dropped when
/// they leave it.
class TableView : public ScrollView {
public:
    TableView() = default;
    TableView(Stage& stage, const ScrollOptions& options);

    std::function<void(const RowRender&)> onRowRender;
    std::function<void(const RowTouch&)> onRowTouch;

    void insertRow(const RowOptions& row = {});
    void deleteAllRows();
    std::size_t rowCount() const { return rows_.size(); }
    /// The drawn row, or empty while it is out of view.
    Handle<Group> row(std::size_t index) const;

    /// A drag of a row hands the touch to the table beyond this distance.
    static constexpr double dragDistance = 10;

protected:
    void scrolled() override;

private:
    struct Row {
        RowOptions options;
        double top = 0;
        Handle<Group> view;
    };

    void refresh();
    void refreshOnce();
    std::shared_ptr<Group> render(std::size_t index);

    std::vector<Row> rows_;
    double height_ = 0;
    std::shared_ptr<Group> pinned_ = std::make_shared<Group>();
    std::size_t pinnedIndex_ = static_cast<std::size_t>(-1);
    bool refreshing_ = false;
    bool again_ = false;
};

}  // namespace fivefold
