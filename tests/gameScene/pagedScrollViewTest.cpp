#include <gtest/gtest.h>

#include "gameScene/shared/pagedScrollView.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

struct PagedScrollViewTest : testing::Test, test::StageFixture {
    /// A drag from the middle of the window by `dx`, in a few moves, released at once.
    void drag(double dx) {
        constexpr Point from{244, 150};
        touch(TouchPhase::began, from);
        for (int step = 1; step <= 4; ++step) touch(TouchPhase::moved, {from.x + dx * step / 4, from.y});
        touch(TouchPhase::ended, {from.x + dx, from.y});
    }

    std::vector<int> settled;
    Handle<PagedScrollView> view = stage.front().add(
        std::make_shared<PagedScrollView>(stage, Size{488, 300}, 3, [this](int page) { settled.push_back(page); }));
};

TEST_F(PagedScrollViewTest, ALeftwardDragTurnsOnlyBeyondAQuarterPageAndARightwardOneGoesBack) {
    struct Case {
        double dx;
        int page;
    };
    for (const Case& c : {Case{-112, 2}, Case{-132, 3}, Case{8, 1}}) {
        view->initPage(2);
        frames(1);
        settled.clear();
        drag(c.dx);
        EXPECT_EQ(settled, std::vector<int>{c.page}) << c.dx;  // Told at the release, before the scroll.
        frames(40);                                            // 500 ms and a little.
        EXPECT_DOUBLE_EQ(view->offset().x, -488.0 * (c.page - 1)) << c.dx;
    }
}

TEST_F(PagedScrollViewTest, NeverSettlesBeyondTheFirstOrLastPage) {
    view->initPage(3);
    frames(1);
    drag(-300);
    view->setPage(9);
    frames(40);
    EXPECT_EQ(settled, std::vector<int>{3});
    EXPECT_EQ(view->page(), 3);
    view->initPage(1);
    drag(200);
    frames(40);
    EXPECT_EQ(settled.back(), 1);
    EXPECT_EQ(view->page(), 1);
}

}  // namespace
}  // namespace fivefold
