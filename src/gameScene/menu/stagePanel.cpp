/*
 * Builds an accordion of stages for one map, with at most one header open at a time. show takes
 * the map, reads its headers and makes their buttons; a tap on a header runs toggle, which reads
 * the rows below it. Both end in layOut, which places the headers and creates the row groups of
 * the open one. open_, rows_ and rowGroups_ describe the same open list and must change together,
 * with the old groups gone before layOut runs. A tap on a row passes map_ and its stage to the
 * chosen hook.
 */
#include "gameScene/menu/stagePanel.h"

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "engine/widget/pushButton.h"
#include "gameScene/menu/stageRows.h"
#include "gameScene/shared/menuKit/dragTap.h"
#include "gameScene/shared/menuKit/scrollBars.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

// The list window, and the places of headers and rows within it; the tutorial's points fall on the first header
// (241, 391) and on the first row (236, 473).
constexpr Point panelAt{247, 577};
constexpr Point listAt{30, 310};
constexpr Size listSize{430, 660};
constexpr double headerX = 200;
constexpr double headerPitch = 120;
constexpr double pitchUnderList = 100;  ///< Of the headers that follow an open list, from its last row on.
constexpr double rowPitch = 90;
constexpr double rowNameRoom = 260;  ///< Of a row's name, centred 50 units right of the row's middle.
constexpr double tapSlop = 10;

}  // namespace

StagePanel::StagePanel(Stage& stage, Group& layer, const Catalogue& catalogue, const Player& player, Language language,
                       TeachButtons* teach, Hooks hooks)
    : stage_(stage),
      catalogue_(catalogue),
      player_(player),
      language_(language),
      teach_(teach),
      hooks_(std::move(hooks)) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    auto dark = group_->add(assets.picture("appDownload/teammenu/list/listbgblack.png"));
    dark->anchor = {0, 0};
    dark->alpha = 0.6;
    dark->onTouch = blockTouch;
    group_->add(assets.picture("appDownload/stagemenu/stage/bg.png"))->setPosition(panelAt);
    group_->add(assets.picture("appDownload/stagemenu/stage/frame.png"))->setPosition(panelAt);
    // The scroll bar's trough, under the bar at the list's right edge.
    group_->add(assets.picture("appDownload/stagemenu/stage/barbg.png"))
        ->setPosition({listAt.x + listSize.width - 3, listAt.y + listSize.height / 2});
    title_ = group_->add(assets.text(
        "", {.size = 32, .color = Color::rgb(0xffffff), .bold = true, .align = Align::centre, .outline = 2}));
    title_->setPosition({247, 255});
    auto back =
        group_->add(makeButton(assets, "appDownload/cardInformation/return.png",
                               "appDownload/cardInformation/returnpress.png", "return", [this](const TouchEvent& e) {
                                   if (e.phase == TouchPhase::ended) {
                                       // Hidden before the hook runs, so a back hook that calls
                                       // show again leaves the panel visible.
                                       hide();
                                       if (hooks_.back) hooks_.back();
                                   }
                                   return true;
                               }));
    back->setPosition({60, 190});
    list_ = group_->add(std::make_shared<ScrollView>(
        stage, verticalOnly({.size = listSize, .hideBackground = true, .scrollBar = true, .barCells = cardListBar()})));
    list_->setPosition(listAt);
    group_->visible = false;
}

void StagePanel::show(const MapRecord& map) {
    map_ = map;
    title_->setText(map.name);
    headers_ = stageHeaders(catalogue_, player_, map, language_);
    // An index left from the previous map would make the first tap on that header count as
    // closing, so the state is reset before the new buttons can be touched.
    open_.reset();
    rows_.clear();
    list_->content().clear();
    headerButtons_.clear();
    rowGroups_.clear();
    Assets& assets = stage_.assets();
    for (std::size_t k = 0; k < headers_.size(); ++k) {
        auto header = list_->insert(std::make_shared<Group>());
        header->add(assets.picture("appDownload/stagemenu/stage/b.png"));
        header->add(assets.text(
            headers_[k].name,
            {.size = 32, .color = Color::rgb(0xffffff), .bold = true, .align = Align::centre, .outline = 2}));
        // Capturing the index is enough, since headers_ and the buttons are replaced together here
        // and keep the same order.
        header->onTouch = dragOrTap(list_, tapSlop, [this, k] { toggle(k); });
        headerButtons_.push_back(header);
        if (teach_ && player_.teaching && headers_[k].battlestage == "m00") (*teach_)["bstage"] = header;
    }
    layOut();
    list_->scrollTo({0, 0});
    group_->visible = true;
    group_->toFront();
}

void StagePanel::toggle(std::size_t header) {
    if (header >= headers_.size()) return;
    if (hooks_.toggled) hooks_.toggled();
    // layOut creates rows but removes none, so the old ones have to go first or they would stay
    // beside the new ones.
    for (auto& row : rowGroups_) row->removeSelf();
    rowGroups_.clear();
    // With header 1 open, a tap on 1 empties the value and closes the list, while a tap on 2 moves
    // straight to 2.
    open_ = open_ == header ? std::nullopt : std::optional(header);
    rows_ = open_ ? subStages(catalogue_, player_, headers_[header], language_) : std::vector<StageRecord>{};
    layOut();
}

void StagePanel::layOut() {
    double y = 50;
    double pitch = headerPitch;
    for (std::size_t k = 0; k < headerButtons_.size(); ++k) {
        headerButtons_[k]->setPosition({headerX, y});
        const double headerY = y;
        y += pitch;
        if (open_ != k) continue;
        for (std::size_t r = 0; r < rows_.size(); ++r)
            addRow(rows_[r], {headerX + 10, headerY + rowPitch * static_cast<double>(r + 1)}, static_cast<int>(r) + 1);
        // An open header without rows keeps the ordinary 120 to the next one, as if it were
        // closed.
        if (rows_.empty()) continue;
        pitch = pitchUnderList;
        // This replaces the step added above. With header 0 open on three rows, it stands at 50,
        // its rows at 140, 230 and 320, the next header at 50 + 270 + 100 = 420 and the one after
        // at 520; with all closed they stand at 50, 170 and 290.
        y = headerY + rowPitch * static_cast<double>(rows_.size()) + pitch;
    }
    list_->setContentSize(Size{listSize.width, y});
}

void StagePanel::addRow(const StageRecord& stage, Point at, int row) {
    Assets& assets = stage_.assets();
    auto group = list_->insert(std::make_shared<Group>());
    group->setPosition(at);
    group->add(assets.picture("appDownload/stagemenu/stage/l.png"));
    // The row's picture marks the stamina cost and the waves with their signs; the numbers stand beside them.
    const TextStyle small{.size = 20, .color = Color::rgb(0xffe08a), .bold = true, .outline = 2};
    auto name = group->add(assets.text(
        stage.name, {.size = 23.5, .color = Color::rgb(0xffffff), .bold = true, .align = Align::centre, .outline = 2}));
    name->setPosition({50, 5});
    // One line, kept within the row: a long name shrinks.
    const double nameWidth = name->extent().width;
    // A name 325 wide gets the scale 260 / 325 = 0.8; shorter names keep their full size.
    if (nameWidth > rowNameRoom) name->setScale(rowNameRoom / nameWidth);
    // Main and branch stages have separate settings tables. Without an entry the row still
    // appears, just without its two numbers.
    const auto settings = stage.battlestage.starts_with("m")
                              ? catalogue_.getStageSet(stage.battlestage, language_)
                              : catalogue_.getBranchStageSet(stage.battlestage, language_);
    if (settings) {
        group->add(assets.text(std::to_string(settings->energe), small))->setPosition({83, -21});
        group->add(assets.text(std::to_string(settings->wave), small))->setPosition({145, -21});
    }
    if (stageCleared(player_, stage))
        group->add(assets.picture("appDownload/stagemenu/stage/clear.png"))->setPosition({-150, -35});
    // The stage is captured by value because rows_ is replaced at the next toggle, while map_ is
    // read at the time of the tap. The callback also holds this, so the panel must outlive its row
    // groups.
    group->onTouch = dragOrTap(list_, tapSlop, [this, stage] {
        if (hooks_.chosen) hooks_.chosen(map_, stage);
    });
    rowGroups_.push_back(group);
    // Row numbers start at 1, so the first row is "stage1"; opening another list points the role
    // at the new row.
    if (teach_ && player_.teaching) (*teach_)["stage" + std::to_string(row)] = group;
}

}  // namespace fivefold
