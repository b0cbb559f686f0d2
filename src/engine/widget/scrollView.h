#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/stage/wheelTarget.h"

namespace fivefold {

class Stage;

/// A scroll bar cut from a picture of three equal cells, taken left to right, then top to bottom: the bar's top end,
/// its middle piece (stretched to the bar's length) and its bottom end.
struct ScrollBarCells {
    std::string picture;
    Size cell;
    Size content;  ///< The picture's size in content units, over which the cells are laid.
};

struct ScrollOptions {
    Size size{576, 1024};  ///< The window.
    bool horizontal = true;
    bool vertical = true;
    Color background = Color{1, 1, 1, 1};
    bool hideBackground = false;
    bool scrollBar = true;
    /// The bar's picture; without one the bar is a plain dark strip.
    std::optional<ScrollBarCells> barCells;
    double wheelStep = 40;   ///< Units per line of the mouse wheel.
    Millis springBack{250};  ///< The way back from beyond an edge, once the finger lets go.
    /// A map's drag: the content follows the finger without bound or drag, stops where it is let go, and a touch
    /// handed over keeps the point where it began.
    bool freeDrag = false;
};

/// The same window, scrolling up and down only.
inline ScrollOptions verticalOnly(ScrollOptions options) {
    options.horizontal = false;
    return options;
}

/// What a scroll view tells its listener: the phase of the touch that moves it and where the content lies.
struct ScrollEvent {
    TouchPhase phase = TouchPhase::began;
    Point offset;  ///< The content's position: 0 or negative once scrolled.
};

/// A window onto a larger content group that the finger drags, with inertia and a spring back at the edges, a
/// scroll bar and the mouse wheel. Its origin is the window's top-left corner. What lies outside the window is
/// neither drawn nor touched.
class ScrollView : public Group, public WheelTarget {
public:
    ScrollView() = default;
    ScrollView(Stage& stage, const ScrollOptions& options);

    /// Where children go; they scroll.
    Group& content() { return *content_; }
    template <class T>
    Handle<T> insert(std::shared_ptr<T> child) {
        return content_->add(std::move(child));
    }

    /// Hands the rest of a touch that began on a child over to the view, which drags from where it stands.
    void takeFocus(const TouchEvent& event);
    /// Moves the content to `offset`, clamped into its bounds, over `time`.
    void scrollTo(Point offset, Millis time = {});
    Point offset() const { return {content_->x, content_->y}; }
    /// The scrolled extent; by default the bounds of the content's children from (0, 0).
    void setContentSize(std::optional<Size> size) { contentSize_ = size; }
    Size contentSize() const;
    const ScrollOptions& options() const { return options_; }
    /// Whether the content moves on its own (inertia, spring back or scrollTo).
    bool moving() const { return animating_; }

    std::function<void(const ScrollEvent&)> listener;

    bool wheeled(const WheelInput& input) override;
    Rect extent() const override { return {0, 0, options_.size.width, options_.size.height}; }

protected:
    Stage* stage() const { return stage_; }
    /// After every change of the offset.
    virtual void scrolled() {}

private:
    bool drag(const TouchEvent& event);
    void frame(Millis elapsed);
    Point lowest() const;
    Point clamped(Point offset) const;
    void place(Point offset);
    void buildCellBar(const ScrollBarCells& cells);
    void updateBar();

    Stage* stage_ = nullptr;
    ScrollOptions options_;
    Scope scope_;
    std::shared_ptr<Group> content_ = std::make_shared<Group>();
    Handle<Rectangle> bar_;
    /// The bar drawn from its cells: the top end, the middle piece and the bottom end.
    Handle<Group> cellBar_;
    std::array<Handle<Picture>, 3> barPieces_;
    std::optional<Size> contentSize_;
    Point grabbedAt;  ///< The content's position when the drag began.
    Point dragStart;
    Point lastPoint;
    Point velocity;  ///< Units per ms.
    Millis sinceMove{};
    Millis sinceScroll{};
    bool dragging_ = false;
    bool animating_ = false;
    Point target_;
    Point from_;
    Millis glide_{};
    Millis glided_{};
};

}  // namespace fivefold
