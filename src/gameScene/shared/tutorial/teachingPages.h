#pragma once

#include <functional>

#include "engine/core/scope.h"
#include "engine/display/picture.h"

namespace fivefold {

class Stage;

/// The seven pages that explain the battle screen at the start of the tutorial battle, one tap each; the fight
/// begins `afterLastPage` after the last tap, as long as it would have waited without them. A battle that keeps
/// that wait itself is handed over at once (`handOver` of zero).
class TeachingPages {
public:
    static constexpr int pageCount = 7;
    static constexpr Millis afterLastPage{1050};

    explicit TeachingPages(Stage& stage, Millis handOver = afterLastPage) : stage_(stage), handOver_(handOver) {}
    ~TeachingPages();
    TeachingPages(const TeachingPages&) = delete;
    TeachingPages& operator=(const TeachingPages&) = delete;

    /// Shows page `n` (from 1) over the whole screen; `onDone` runs once after the last page.
    void teachFight(int n, std::function<void()> onDone);
    /// The page on screen, empty before the first and after the last.
    Handle<Picture> page() const { return page_; }

private:
    bool onTouch(const TouchEvent& event, int n);

    Stage& stage_;
    Millis handOver_;
    Handle<Picture> page_;
    std::function<void()> onDone_;
    bool held_ = false;  // A touch began on the page shown.
    Scope scope_;
};

}  // namespace fivefold
