/*
 * Keeps a list of rows in which only those crossing the window have a drawn view. Adding a row and
 * every change of the offset lead to a refresh, which walks the rows, renders those that came into
 * view into the scrolling content and drops those that left. A category row that has passed the
 * window's top is rendered a second time into a group on the view itself, which stays put while
 * the content moves.
 */
#include "engine/widget/tableView.h"

namespace fivefold {

TableView::TableView(Stage& stage, const ScrollOptions& options) : ScrollView(stage, verticalOnly(options)) {
    add(pinned_);
}

void TableView::insertRow(const RowOptions& row) {
    // The height so far is the new row's top: two rows of 60 lie at 0 and 60 and leave the height
    // at 120.
    rows_.push_back({row, height_, {}});
    height_ += row.height;
    setContentSize(Size{options().size.width, height_});
    refresh();
}

void TableView::deleteAllRows() {
    for (auto& row : rows_) {
        if (auto view = row.view.get()) view->removeSelf();
    }
    rows_.clear();
    height_ = 0;
    pinned_->clear();
    // Without this reset, a category at the same index in the next list would count as already
    // pinned and not be drawn.
    pinnedIndex_ = static_cast<std::size_t>(-1);
    setContentSize(Size{options().size.width, 0});
    scrollTo({0, 0});
}

Handle<Group> TableView::row(std::size_t index) const {
    return index < rows_.size() ? rows_[index].view : Handle<Group>();
}

void TableView::scrolled() {
    refresh();
}

std::shared_ptr<Group> TableView::render(std::size_t index) {
    const Row& row = rows_[index];
    auto view = make<Group>();
    auto background = view->add(make<Rectangle>(Size{options().size.width, row.options.height}, row.options.colour));
    background->anchor = {0, 0};
    background->onTouch = [this, index](const TouchEvent& event) {
        const auto call = onRowTouch;
        const Handle<Group> drawn = this->row(index);
        switch (event.phase) {
            case TouchPhase::began:
                event.takeFocus();
                if (call) call({TouchPhase::began, index, drawn});
                break;
            case TouchPhase::moved:
                if (!event.synthetic && event.distance() > dragDistance) takeFocus(event);
                break;
            case TouchPhase::ended:
                event.releaseFocus();
                if (call) call({TouchPhase::ended, index, drawn});
                break;
            case TouchPhase::cancelled:
                if (call) call({TouchPhase::cancelled, index, drawn});
                break;
        }
        return true;
    };
    if (onRowRender) {
        const auto call = onRowRender;
        call({*view, index, options().size.width, row.options.height});
    }
    return view;
}

void TableView::refresh() {
    // A row callback may scroll the table, which asks for a refresh while this one runs: it runs again after.
    if (refreshing_) {
        again_ = true;
        return;
    }
    refreshing_ = true;
    do {
        again_ = false;
        refreshOnce();
    } while (again_ && !removed());
    refreshing_ = false;
}

void TableView::refreshOnce() {
    const double top = -offset().y;
    const double bottom = top + options().size.height;
    std::size_t pin = static_cast<std::size_t>(-1);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Row& row = rows_[index];
        // Merely touching an edge does not count: with the top at 120, a row from 60 to 120 is out
        // of view.
        const bool inView = row.top < bottom && row.top + row.options.height > top;
        // Tops ascend, so the last match wins: with categories at 0 and 300, the first stays
        // pinned at a top of 300 and the second takes over just beyond it.
        if (row.options.category && row.top < top) pin = index;
        if (inView && !row.view) {
            auto view = render(index);  // The callback may change the rows.
            if (index >= rows_.size()) return;
            // Looks the row up again because rows added by the callback may have moved the
            // vector's storage, which leaves `row` dangling.
            view->y = rows_[index].top;
            rows_[index].view = content().add(view);
        } else if (!inView && row.view) {
            row.view->removeSelf();
            row.view = {};
        }
    }
    if (pin != pinnedIndex_) {
        pinned_->clear();
        pinnedIndex_ = pin;
        if (pin < rows_.size()) pinned_->add(render(pin));
    }
    pinned_->toFront();
}

}  // namespace fivefold
