/*
 * Makes a sideways scroll view settle on whole pages. The listener notes the offset where a touch
 * begins and, when it ends, picks a page, reports it and scrolls there. Offsets grow negative to
 * the right, so page n rests at -(n - 1) x width.
 */
#include "gameScene/shared/pagedScrollView.h"

#include <algorithm>
#include <cmath>

namespace fivefold {

PagedScrollView::PagedScrollView(Stage& stage, Size size, int pages, std::function<void(int)> onPage, Millis scrollTime)
    : ScrollView(stage, {.size = size, .vertical = false, .hideBackground = true, .scrollBar = false}),
      onPage_(std::move(onPage)),
      scrollTime_(scrollTime) {
    setPages(pages);
    listener = [this](const ScrollEvent& event) { touched(event); };
}

void PagedScrollView::setPages(int pages) {
    // At least one page, since `std::clamp` in `bounded` needs its upper limit not below 1.
    pages_ = std::max(1, pages);
    setContentSize(Size{width() * pages_, options().size.height});
}

int PagedScrollView::bounded(int n) const {
    return std::clamp(n, 1, pages_);
}

// With a width of 400, an offset of -390 truncates to 0 and gives page 1, and -450 gives page 2.
int PagedScrollView::page() const {
    return bounded(static_cast<int>(std::abs(std::trunc(std::ceil(offset().x) / width()))) + 1);
}

void PagedScrollView::setPage(int n) {
    scrollTo({-width() * (bounded(n) - 1), 0}, scrollTime_);
}

void PagedScrollView::initPage(int n) {
    scrollTo({-width() * (bounded(n) - 1), 0});
}

void PagedScrollView::touched(const ScrollEvent& event) {
    if (event.phase == TouchPhase::began) xStart_ = event.offset.x;
    if (event.phase != TouchPhase::ended && event.phase != TouchPhase::cancelled) return;
    const double xEnd = event.offset.x;
    int target = page() - 1;  // From 0.
    // Only a leftward drag needs this step, as truncation already names the left page for a
    // rightward one. At width 400, a drag from 0 to -120 passes the 100 needed and settles on page
    // 2.
    if (xStart_ > xEnd && xStart_ - xEnd > width() / 4) ++target;
    target = bounded(target + 1);
    if (onPage_) onPage_(target);
    setPage(target);
}

}  // namespace fivefold
