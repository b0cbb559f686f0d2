#include "gameScene/fight/endPage.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "gameScene/fight/battleHud.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/fighterSprite.h"
#include "gameScene/fight/levelUpBanner.h"
#include "gameScene/fight/placedPicture.h"

namespace fivefold {

namespace {

constexpr double parked = 576 + 200;  // Just outside the right edge, until it slides in.
constexpr Point medalPlace{65, 240};  // The grade stands left of the MVP, under the BC bar,
constexpr Point wordPlace{190, 240};
constexpr double factorLabelX = 286;  // and its factors right of its word, each after the name of what it raises.
constexpr double factorX = 394;
constexpr Point mvpBadgePlace{512, 58};
// The results stand in a column at the right, clear of the reward rows that slant down the left: the title under
// the MVP's bonus, the three bonus rows 100 units apart, and the play time below them at the right edge.
constexpr Point resultTitlePlace{442, 470};
constexpr Point firstBonus{505, 585};
constexpr double bonusLabelGap = 50;
constexpr double playTimeY = 846;

Handle<Picture> put(Stage& stage, Group& group, std::string_view file, Point at, Point anchor = {0.5, 0.5}) {
    return placePicture(stage.assets(), group, file, at, anchor);
}

/// A number in a bitmap font, right-aligned on `at`.
Handle<BitmapString> number(Stage& stage, const BitmapText& fonts, Group& group, std::string_view font,
                            std::string_view text, Point at, double scale = 1) {
    auto made = fontText(stage.assets(), fonts, font, text);
    made->anchor = {1, 0.5};
    made->setPosition(at);
    made->setScale(scale);
    return group.add(made);
}

// The fixed pictures of build() and buildLevelUp(), beside the background the battle already shows.
constexpr std::array<std::string_view, 30> pagePictures{
    "endpage/bgmask.png",
    "endpage/resulttitle.png",
    "endpage/noprise.png",
    "endpage/bcbg.png",
    "endpage/bc.png",
    "endpage/bg.png",
    "endpage/title.png",
    "endpage/light.png",
    "endpage/mvp.png",
    "endpage/goldbc.png",
    "endpage/sliverbc.png",
    "endpage/copperbc.png",
    "endpage/excellent.png",
    "endpage/bad.png",
    "endpage/good.png",
    "endpage/crazy.png",
    "endpage/mvpline.png",
    "endpage/mvpexpbonus.png",
    "endpage/expfactor.png",
    "endpage/soulfactor.png",
    "endpage/bonus1.png",
    "endpage/bonus2.png",
    "endpage/bonus3.png",
    "endpage/time.png",
    "cardzone/endzone/bg.png",
    "cardzone/endzone/exp.png",
    "cardzone/endzone/up.png",
    "endpage/playerLv/wing.png",
    "endpage/playerLv/title.png",
    "endpage/playerLv/frame.png",
};

}  // namespace

void EndPage::prepare(const std::vector<Fighter>& team) {
    Graphics& graphics = stage_.assets().graphics();
    const auto keep = [this, &graphics](const std::string& file) {
        if (auto texture = graphics.loadPicture(file)) prepared_.push_back(std::move(texture));
    };
    for (const std::string_view name : pagePictures) keep(pictureFile(name));
    for (const Fighter& fighter : team) {
        if (fighter.filled()) keep(pictureFile("mycard/" + fighter.id + ".png"));
    }
    for (const std::string_view sheet : {"sprite/mvpup", "sprite/lvlight"}) {
        prepared_.push_back(shelf_.sheet(stage_.assets(), sheet));
    }
}

RewardPicture rewardPicture(std::string_view id, const Catalogue& catalogue) {
    if (id.starts_with("cs")) {
        const auto record = catalogue.getCsp(id, Language::english);
        return {"boxmenu/csp/" + (record ? record->icon : std::string(id)) + ".png", 0, 0.85};
    }
    if (id.starts_with("m")) return {"boxmenu/stuff/" + std::string(id) + ".png", 0, 0.85};
    return {"getpeople/" + std::string(id) + ".png", 30, 1};
}

void EndPage::build(Group& layer, const std::vector<Fighter>& team, const EndPageFacts& facts) {
    facts_ = facts;
    page_ = layer.add(std::make_shared<Group>());
    page_->alpha = 0;
    put(stage_, *page_, "background/" + facts.background + ".png", {0, 110}, {0, 0});
    put(stage_, *page_, "endpage/bgmask.png", {0, 0}, {0, 0});
    // A duel's panel and grade medals are its own pictures.
    const std::string own = facts.duel ? "pvp/image/" : "endpage/";
    resultTitle_ = put(stage_, *page_, own + "resulttitle.png", facts.duel ? Point{330, 550} : resultTitlePlace);
    resultTitle_->alpha = 0;
    prizes_ = page_->add(std::make_shared<Group>());
    prizes_->x = parked;
    if (facts.duel) {
        buildDuelResult(*facts.duel);
    } else {
        buildBonuses(facts);
    }
    // A duel's play time stands beside its title, over its own rows.
    const double timeY = facts.duel ? 550 : playTimeY;
    put(stage_, *prizes_, "endpage/time.png", {474, timeY});
    time_ = number(stage_, fonts_, *prizes_, "yellowfont", "00:00", {566, timeY});
    put(stage_, *page_, "endpage/bcbg.png", {288, 160});
    bc_ = put(stage_, *page_, "endpage/bc.png", {288, 160});
    maskBar(stage_.assets(), *bc_, "fightScene/bcmask.png");
    shiftBar(*bc_, BarShift::myBc);
    backdrop_ = put(stage_, *page_, "endpage/bg.png", {0, 0}, {0, 0});
    backdrop_->onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) onTap();
        return true;
    };
    // The title and the MVP badge in its light keep within the frame along the top of the battle's background.
    title_ = put(stage_, *page_, "endpage/title.png", {288, 60});
    light_ = put(stage_, *page_, "endpage/light.png", mvpBadgePlace);
    mvp_ = put(stage_, *page_, "endpage/mvp.png", mvpBadgePlace);
    const char* medalFiles[] = {"goldbc.png", "sliverbc.png", "copperbc.png"};
    for (std::size_t k = 0; k < 3; ++k) medals_[k] = put(stage_, *page_, own + medalFiles[k], medalPlace);
    // The grade's factors stand right of its word, one over the other, clear of its banner; a duel has one.
    if (facts.duel) {
        expFactor_ = number(stage_, fonts_, *page_, "healFont", "1.1", {factorX, 242}, 0.8);
    } else {
        expLabel_ = put(stage_, *page_, "endpage/expfactor.png", {factorLabelX, 218}, {0, 0.5});
        soulLabel_ = put(stage_, *page_, "endpage/soulfactor.png", {factorLabelX, 266}, {0, 0.5});
        expFactor_ = number(stage_, fonts_, *page_, "healFont", "1.1", {factorX, 218}, 0.8);
        soulFactor_ = number(stage_, fonts_, *page_, "healFont", "1.1", {factorX, 266}, 0.8);
    }
    const char* wordFiles[] = {"endpage/excellent.png", "endpage/bad.png", "endpage/good.png", "endpage/crazy.png"};
    for (std::size_t k = 0; k < 4; ++k) words_[k] = put(stage_, *page_, wordFiles[k], wordPlace);
    for (auto* hidden : {&title_, &light_, &mvp_}) (*hidden)->alpha = 0;
    for (auto& medal : medals_) medal->alpha = 0;
    for (auto& word : words_) word->alpha = 0;
    expFactor_->alpha = soulFactor_->alpha = 0;
    for (const auto& label : {expLabel_, soulLabel_})
        if (label) label->alpha = 0;
    mvpGroup_ = page_->add(std::make_shared<Group>());
    mvpGroup_->x = parked;
    put(stage_, *mvpGroup_, "endpage/mvpline.png", {400, 330});
    auto sheet = shelf_.sheet(stage_.assets(), "sprite/mvpup");
    auto up = stage_.assets().sprite(sheet, {{"play", framesNamed(sheet->frames, {"1", "2", "3"}), Millis(600), 0}});
    up->anchor = {1, 1};
    up->setPosition({571, 380});
    up->play();
    mvpGroup_->add(up);
    put(stage_, *mvpGroup_, "endpage/mvpexpbonus.png", {440, 400});
    cardZone_ = page_->add(std::make_shared<Group>());
    for (const EndPageFacts::Card& card : facts.cards) {
        const double x = 28 + 105 * static_cast<double>(card.slot);
        put(stage_, *cardZone_, "mycard/" + team[static_cast<std::size_t>(card.slot)].id + ".png", {x, 866}, {0, 0});
        put(stage_, *cardZone_, "cardzone/endzone/bg.png", {x, 986}, {0, 0});
        CardMarks marks;
        marks.exp = put(stage_, *cardZone_, "cardzone/endzone/exp.png", {x + 8, 992}, {0, 0});
        maskBar(stage_.assets(), *marks.exp, "cardzone/endzone/mask.png");
        shiftBar(*marks.exp, BarShift::cardExp * (1 - std::clamp(card.exp / std::max(1.0, card.maxExp), 0.0, 1.0)));
        marks.up = put(stage_, *cardZone_, "cardzone/endzone/up.png", {x + 80, 880});
        marks.up->alpha = 0;
        // The experience centred and the level right-aligned, at their own column, 102 units a slot.
        const double column = 102 * static_cast<double>(card.slot);
        marks.value = number(stage_, fonts_, *cardZone_, "whitefont", "", {60 + column, 1024 * 0.96 - 20}, 0.66);
        marks.value->anchor = {0.5, 0.5};
        marks.level = number(stage_, fonts_, *cardZone_, "yellowfont", "", {85 + column, 1024 * 0.9751}, 0.66);
        cards_.push_back(marks);
    }
    buildLevelUp(facts);
    cardZone_->toFront();  // The card row lies over the whole page, the level-up view included.
}

void EndPage::buildBonuses(const EndPageFacts& facts) {
    for (std::size_t n = 0; n < 3; ++n) {
        // Three rows under the result title, 100 units apart, each with what wins it at its left.
        const Point at{firstBonus.x, firstBonus.y + 100 * static_cast<double>(n)};
        put(stage_, *prizes_, fmt::format("endpage/bonus{}.png", n + 1), {at.x - bonusLabelGap, at.y}, {1, 0.5});
        noPrize_[n] = put(stage_, *prizes_, "endpage/noprise.png", at);
        const RewardPicture prize = rewardPicture(facts.bonuses[n], catalogue_);
        prize_[n] = put(stage_, *prizes_, prize.file, {at.x, at.y - prize.raise});
        prize_[n]->setScale(prize.scale);
        noPrize_[n]->alpha = prize_[n]->alpha = 0;
    }
}

// The prize under the result title; below it the counts, then the score with the points won to its right, each
// beside its label.
void EndPage::buildDuelResult(const EndPageFacts::Duel& duel) {
    constexpr Point prizeAt{380, 650};
    noPrize_[0] = put(stage_, *prizes_, "endpage/noprise.png", prizeAt);
    prize_[0] = put(stage_, *prizes_, duel.prize, {prizeAt.x, prizeAt.y - duel.prizeRaise});
    noPrize_[0]->alpha = prize_[0]->alpha = 0;
    const auto left = [&](std::string_view font, const std::string& text, Point at) {
        auto made = fontText(stage_.assets(), fonts_, font, text);
        made->anchor = {0, 0.5};
        made->setPosition(at);
        return prizes_->add(made);
    };
    put(stage_, *prizes_, "pvp/image/winlose.png", {300, 760}, {1, 0.5});
    winLose_ = left("yellowfont", duel.winLose, {310, 760});
    put(stage_, *prizes_, "pvp/image/score.png", {300, 820}, {1, 0.5});
    score_ = left("yellowfont", duel.score, {310, 820});
    plus_ = left("healFont", duel.plus, {318 + score_->extent().width, 820});
}

void EndPage::buildLevelUp(const EndPageFacts& facts) {
    levelView_ = page_->add(std::make_shared<Group>());
    levelView_->alpha = 0;
    auto dim = stage_.assets().picture("black.png");
    dim->anchor = {0, 0};
    dim->alpha = 0.7;
    dim->onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && levelUpOpen_ && levelUpClosable_) {
            levelView_->alpha = 0;
            levelUpOpen_ = false;
        }
        return true;  // The tap that closes the view does nothing else.
    };
    levelView_->add(dim);
    auto sheet = shelf_.sheet(stage_.assets(), "sprite/lvlight");
    auto light = stage_.assets().sprite(sheet, {{"play", framesNamed(sheet->frames, {"1", "2"}), Millis(200), 0}});
    light->setPosition({288, 1024 * 0.4});
    light->play();
    levelView_->add(light);
    wing_ = put(stage_, *levelView_, "endpage/playerLv/wing.png", {288, 1024 * 0.4});
    lvTitle_ = put(stage_, *levelView_, "endpage/playerLv/title.png", {288, 1024 * 0.4 - 120});
    Handle<Group> frame = levelView_->add(std::make_shared<Group>());
    frame->setPosition({288, 482});
    frame->add(stage_.assets().picture(downloaded("endpage/playerLv/frame.png")));
    const auto field = [&](int value, Point at, std::string_view font, double scale) {
        number(stage_, fonts_, *frame, font, std::to_string(value), at, scale);
    };
    // The old values end short of the arrows, clear of the frame's labels.
    field(facts.oldLevel, {-5, -30}, "whitefont", 1.23);
    field(facts.oldStamina, {-5, 30}, "whitefont", 1.23);
    field(facts.newLevel, {110, -30}, "yellowfont", 1.15);
    field(facts.newStamina, {110, 30}, "yellowfont", 1.15);
    lvFrame_ = frame;
    wing_->alpha = lvTitle_->alpha = lvFrame_->alpha = 0;
}

}  // namespace fivefold
