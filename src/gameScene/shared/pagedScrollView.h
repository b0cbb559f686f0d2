#pragma once

#include <functional>

#include "engine/widget/scrollView.h"

namespace fivefold {

/// A window that scrolls sideways by whole pages, each as wide as the window: page n (from 1) lies at
/// x = (n - 1) x width in the content. A release settles on the page under the window's left edge, or on the next
/// one after a leftward drag of more than a quarter of a page; `onPage` hears the page settled on at the release,
/// before the scroll runs. `setPage` and `initPage` move without telling.
class PagedScrollView : public ScrollView {
public:
    static constexpr Millis defaultScrollTime{500};

    PagedScrollView() = default;
    PagedScrollView(Stage& stage, Size size, int pages, std::function<void(int page)> onPage,
                    Millis scrollTime = defaultScrollTime);

    /// Scrolls to page n over the scroll time, kept within the pages.
    void setPage(int n);
    /// Jumps to page n at once.
    void initPage(int n);
    void setPages(int pages);
    int pages() const { return pages_; }
    /// The page under the window's left edge.
    int page() const;
    /// Hands the rest of a touch that began on a page's child over to the view, as a drag from the page shown.
    void handOver(const TouchEvent& event) {
        xStart_ = offset().x;
        takeFocus(event);
    }
    /// Where page n's group goes in the content.
    Point pageOrigin(int n) const { return {width() * (n - 1), 0}; }

private:
    double width() const { return options().size.width; }
    void touched(const ScrollEvent& event);
    int bounded(int n) const;

    int pages_ = 1;
    std::function<void(int)> onPage_;
    Millis scrollTime_{defaultScrollTime};
    double xStart_ = 0;
};

}  // namespace fivefold
