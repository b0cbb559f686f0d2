/*
 * Scrolls content_ behind a clipping mask by moving its position, with offsets running from 0 down
 * to the negative lowest(). Touches arrive in drag(), which follows the finger and measures its
 * velocity; a release past an edge springs back, and a quick one leaves the content coasting.
 * Wheel turns go through scrollTo(), which sets up a timed glide. frame(), called on the stage's
 * enterFrame, advances both motions: glide_ above zero means a glide to target_, zero means
 * coasting. Drags, glides and coasting all move the content through place(), which also refreshes
 * the bar and calls scrolled().
 */
#include "engine/widget/scrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/stage/stage.h"

namespace fivefold {

namespace {

/// Share of the speed kept after each millisecond of free scrolling.
constexpr double friction = 0.9965;
/// Below this speed, in units per ms, the content stops.
constexpr double restingSpeed = 0.02;
/// How long the scroll bar stays after the content stopped.
constexpr Millis barLinger{600};
constexpr double barWidth = 6;

double springFactor(double beyond) {
    return beyond / 2;  // Dragging past an edge moves the content half as far.
}

}  // namespace

ScrollView::ScrollView(Stage& stage, const ScrollOptions& options) : stage_(&stage), options_(options) {
    auto background = make<Rectangle>(options.size, options.background);
    background->anchor = {0, 0};
    // The object's own alpha stays as it is, since at 0 the router would pass over the background
    // and empty areas could not be dragged.
    if (options.hideBackground) background->fill.alpha = 0;
    add(background);
    add(content_);
    mask = Mask::clip(options.size, {options.size.width / 2, options.size.height / 2});
    anchor = {0, 0};
    if (options.scrollBar && options.barCells) {
        buildCellBar(*options.barCells);
    } else if (options.scrollBar) {
        auto bar = make<Rectangle>(Size{barWidth, 0}, Color::rgb(0x000000, 0.5f));
        bar->anchor = {1, 0};
        bar->alpha = 0;
        bar_ = add(bar);
    }
    onTouch = [this](const TouchEvent& event) { return drag(event); };
    stage.enterFrame.connect(scope_, [this](Millis elapsed) { frame(elapsed); });
}

Size ScrollView::contentSize() const {
    if (contentSize_) return *contentSize_;
    // Without a set size only the right and bottom edges count, so what lies left of or above the
    // origin adds no scroll range.
    const Rect bounds = content_->extent();
    return {std::max(0.0, bounds.right()), std::max(0.0, bounds.bottom())};
}

// The offset that shows the far end: a window of 400 over content of 1000 gives -600. Content
// smaller than the window gives 0, so it cannot scroll, and the result is never above 0, as
// std::clamp in clamped() needs.
Point ScrollView::lowest() const {
    const Size size = contentSize();
    return {options_.horizontal ? std::min(0.0, options_.size.width - size.width) : 0.0,
            options_.vertical ? std::min(0.0, options_.size.height - size.height) : 0.0};
}

Point ScrollView::clamped(Point offset) const {
    const Point low = lowest();
    return {std::clamp(offset.x, low.x, 0.0), std::clamp(offset.y, low.y, 0.0)};
}

void ScrollView::place(Point offset) {
    // An axis that does not scroll keeps the content's present position, whatever the caller asks
    // for.
    if (!options_.horizontal) offset.x = content_->x;
    if (!options_.vertical) offset.y = content_->y;
    content_->x = offset.x;
    content_->y = offset.y;
    // Restarts the linger time, so the bar shows again with each move.
    sinceScroll = {};
    updateBar();
    scrolled();
}

void ScrollView::buildCellBar(const ScrollBarCells& cells) {
    // A picture narrower than one cell still counts as one column.
    const int columns = std::max(1, static_cast<int>(cells.content.width / cells.cell.width));
    Sheet sheet = Sheet::grid(cells.cell, columns, 3);
    sheet.contentSize = cells.content;
    const auto pictures = stage_->assets().sheet(cells.picture, std::move(sheet));
    cellBar_ = add(std::make_shared<Group>());
    cellBar_->alpha = 0;
    for (std::size_t piece = 0; piece < barPieces_.size(); ++piece) {
        barPieces_[piece] = cellBar_->add(stage_->assets().frame(pictures, std::to_string(piece + 1)));
        barPieces_[piece]->anchor = {0, 0};
    }
}

// Sizes and places the bar, and hides it once the content has rested for barLinger or when
// everything fits the window.
void ScrollView::updateBar() {
    if (!bar_ && !cellBar_) return;
    const double window = options_.size.height;
    const double whole = std::max(window, contentSize().height);
    const bool shown = whole > window && sinceScroll < barLinger;
    // The bar's share of the window is the window's share of the content; a drawn bar keeps both its ends.
    const double ends = cellBar_ ? 2 * options_.barCells->cell.height : 0;
    // A window of 400 over content of 1000 gives a length of 400 * 400 / 1000 = 160; at offset
    // -300 the top is 300 / 600 * 240 = 120, halfway down the free track.
    const double length = std::max(ends, window * window / whole);
    const double top = whole > window ? -content_->y / (whole - window) * (window - length) : 0;
    if (Rectangle* bar = bar_.get()) {
        bar->height = length;
        bar->x = options_.size.width - 2;
        bar->y = top;
        bar->alpha = shown ? 1 : 0;
        return;
    }
    const Size cell = options_.barCells->cell;
    cellBar_->setPosition({options_.size.width - 2 - cell.width, top});
    // The first piece stays at the top, the second stretches between the ends and the third closes
    // the bar at the bottom.
    barPieces_[1]->y = cell.height;
    barPieces_[1]->height = length - ends;
    barPieces_[2]->y = length - cell.height;
    cellBar_->alpha = shown ? 1 : 0;
}

// Starts a drag in the middle of a touch that another object may hold; the router then tells that
// holder "cancelled", and later phases come to drag().
void ScrollView::takeFocus(const TouchEvent& event) {
    if (event.synthetic || removed()) return;
    event.takeFocus(Handle<DisplayObject>(std::static_pointer_cast<DisplayObject>(shared_from_this())));
    dragging_ = true;
    animating_ = false;
    grabbedAt = offset();
    // From here on, not from where the touch began; a map also follows what the finger moved before.
    dragStart = options_.freeDrag ? event.start : event.point;
    lastPoint = event.point;
    velocity = {};
    if (listener) {
        const auto call = listener;  // To the listener, the view's own touch begins here.
        call({TouchPhase::began, offset()});
    }
}

bool ScrollView::drag(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            event.takeFocus();
            dragging_ = true;
            // A touch stops a glide or coasting where it is.
            animating_ = false;
            grabbedAt = offset();
            dragStart = event.point;
            lastPoint = event.point;
            velocity = {};
            break;
        case TouchPhase::moved: {
            if (!dragging_) break;
            // Measured from where the content was grabbed, not from its last place, so the halving
            // past an edge does not build up from move to move.
            const Point wanted = grabbedAt + (event.point - dragStart);
            // With lowest() at -600, a wanted offset of -630 is 30 beyond the edge and the content
            // is placed at -615.
            const Point inside = clamped(wanted);
            const Point moved = event.point - lastPoint;
            // sinceMove grows only in frame(), so a second move within one frame sees 0 ms; the
            // minimum of 1 keeps the division valid.
            const double ms = std::max(sinceMove.count(), 1.0);
            velocity = {moved.x / ms, moved.y / ms};
            sinceMove = {};
            lastPoint = event.point;
            if (options_.freeDrag)
                place(wanted);
            else
                place(inside + Point{springFactor(wanted.x - inside.x), springFactor(wanted.y - inside.y)});
            break;
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (!dragging_) break;
            dragging_ = false;
            event.releaseFocus();
            // A finger that rested for more than 100 ms before the release does not throw the
            // content.
            if (sinceMove > Millis(100) || options_.freeDrag) velocity = {};
            if (offset() != clamped(offset())) {
                scrollTo(clamped(offset()), options_.springBack);
            } else {
                animating_ = std::hypot(velocity.x, velocity.y) > restingSpeed;
                from_ = offset();
                // Zero tells frame() to coast from from_ instead of gliding to target_.
                glide_ = {};
                glided_ = {};
            }
            break;
    }
    // Called after the switch, so the listener gets the offset as this phase left it.
    if (listener) {
        const auto call = listener;
        call({event.phase, offset()});
    }
    return true;
}

bool ScrollView::wheeled(const WheelInput& input) {
    const double step = input.lines * options_.wheelStep;
    const Point wanted = options_.vertical ? offset() - Point{0, step} : offset() - Point{step, 0};
    // At an edge the turn goes unused, which lets the stage offer it to the next scroll view under
    // the pointer.
    if (clamped(wanted) == offset()) return false;
    scrollTo(wanted);
    return true;
}

void ScrollView::scrollTo(Point offset, Millis time) {
    target_ = clamped(offset);
    // Without a duration the content jumps at once, and any running motion ends.
    if (time <= Millis{}) {
        animating_ = false;
        place(target_);
        return;
    }
    from_ = this->offset();
    glide_ = time;
    glided_ = {};
    velocity = {};
    animating_ = true;
}

void ScrollView::frame(Millis elapsed) {
    if (removed()) return;
    sinceMove += elapsed;
    sinceScroll += elapsed;
    if (!animating_ || dragging_) {
        // The bar must be refreshed even while nothing moves, or it would not disappear after its
        // linger time.
        updateBar();
        return;
    }
    glided_ += elapsed;
    if (glide_ > Millis{}) {
        const double share = std::min(1.0, glided_ / glide_);
        // Fast at first, slowing to the end: half the time covers 1 - 0.5 * 0.5 = 0.75 of the way.
        const double eased = 1 - (1 - share) * (1 - share);
        place(from_ + (target_ - from_) * eased);
        animating_ = share < 1;
        return;
    }
    // Coasting follows a closed form of the time since the release, so that any frame rate gives the same path.
    const double decay = -std::log(friction);  // Per ms.
    const double speed = std::hypot(velocity.x, velocity.y);
    // drag() starts coasting only above restingSpeed, so the logarithm is positive. A speed of 1
    // unit per ms lasts about 1116 ms.
    const double stopsAfter = std::log(speed / restingSpeed) / decay;
    const double coasted = std::min(glided_.count(), stopsAfter);
    // The decaying speed summed over the time, per unit of starting velocity; 1 unit per ms
    // carries the content about 280 units in all.
    const double distance = (1 - std::exp(-decay * coasted)) / decay;
    const Point next = from_ + velocity * distance;
    const Point inside = clamped(next);
    place(inside);
    animating_ = inside == next && glided_.count() < stopsAfter;
}

}  // namespace fivefold
