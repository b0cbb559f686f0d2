/*
 * Puts the PvP icon on the world map and builds the dialog behind it. Both are made in the
 * constructor, the dialog hidden. A tap on the icon does not open the dialog: it calls the refresh
 * action, and the dialog appears when showDialog is called with a record. The ranking and battle
 * buttons close the dialog before they call their action, so what follows does not open beneath
 * it.
 */
#include "gameScene/pvp/pvpEntry.h"

#include "engine/display/assets.h"
#include "engine/stage/stage.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/pvp/backdrop.h"
#include "gameScene/shared/mapFloat.h"
#include "gameScene/shared/menuKit/dragTap.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

// The icon's lower right corner on the 1920 x 1440 world map.
constexpr Point cornerAt{1920 * 0.95, 1440 * 0.9};
// Used to turn the lower right corner into the icon's middle: 1824 - 110 and 1296 - 90 put it at
// (1714, 1206).
constexpr Size iconSize{220, 180};
constexpr double dragSlop = 15;  // Summed over both axes.
constexpr double floatBy = 20;
constexpr Millis floatTime{1500};
constexpr Millis lightningTime{3000};
constexpr Point dialogAt{247, 512};  // The middle of the world map's column.
// The panel and its frame are drawn tall and squeezed here into one low strip.
constexpr double panelXScale = 0.7, panelYScale = 0.21;
// These factors apply to the pictures alone; the buttons and texts are siblings of the pictures in
// the dialog's group and are not squeezed with them.
constexpr double frameXScale = 1.1, frameYScale = 0.27;
constexpr double rankingScale = 0.73, battleScale = 0.59;
constexpr double titleY = dialogAt.y - 60, recordY = dialogAt.y + 72;

constexpr Words dialogTitle{"對戰競技場", "对战竞技场", "PvP Arena"};
constexpr Words recordWords{"積分 {}　　{} 勝　{} 敗", "积分 {}　　{} 胜　{} 败", "Score {}    Won {}    Lost {}"};

}  // namespace

PvpEntry::PvpEntry(Stage& stage, Handle<ScrollView> map, Group& page, AssetFiles& files, Actions actions,
                   Language language)
    : stage_(stage), actions_(std::move(actions)), language_(language) {
    buildIcon(map, files);
    buildDialog(page);
}

void PvpEntry::buildIcon(Handle<ScrollView> map, AssetFiles& files) {
    Assets& assets = stage_.assets();
    SheetShelf shelf(files);
    const auto sheet = shelf.sheet(assets, "sprite/lighting");
    std::vector<std::string> names;
    // The frame names carry two digits, so the loop yields "01" to "09" and then "10" to "18".
    for (int frame = 1; frame <= 18; ++frame) names.push_back((frame < 10 ? "0" : "") + std::to_string(frame));
    auto lightning =
        assets.sprite(sheet, {{.name = "l", .frames = framesNamed(sheet->frames, names), .time = lightningTime}});
    lightning->setPosition({cornerAt.x - 155, cornerAt.y - 280});
    lightning->setSequence("l");
    lightning->play();
    // The tap fetches the record; a drag of more than the slop moves the map instead.
    icon_ = map->insert(
        makeButton(assets, downloaded("stagemenu/pvp/pvp.png"), downloaded("stagemenu/pvp/pvpp.png"), "pvp"));
    icon_->setPosition({cornerAt.x - iconSize.width / 2, cornerAt.y - iconSize.height / 2});
    // Only where the icon is drawn does it take a touch; its clear corners leave the touch to the map.
    icon_->mask = assets.mask(downloaded("stagemenu/pvp/mask.png"));
    // The listener gets the map as well as the slop, because the same touch may turn out to be a
    // scroll of the map.
    icon_->listener = dragOrTap(map, dragSlop, [this] {
        if (actions_.refresh) actions_.refresh();
    });
    auto title = map->insert(assets.picture(downloaded("stagemenu/pvp/title.png")));
    title->setScale(0.7);
    title->setPosition({cornerAt.x - 153, cornerAt.y - 125});
    map->insert(lightning);  // Over the icon and its title.
    // The current y is handed over as a value, so these calls must come after setPosition. Icon
    // and title get the same distance and time, which keeps them together; the lightning is not
    // floated.
    mapFloatAnim(stage_.tweens(), scope_, true, icon_, icon_->y, floatBy, floatTime);
    mapFloatAnim(stage_.tweens(), scope_, true, title, title->y, floatBy, floatTime);
}

void PvpEntry::buildDialog(Group& page) {
    Assets& assets = stage_.assets();
    dialog_ = page.add(std::make_shared<Group>());
    addBackdrop(assets, *dialog_, downloaded("boxmenu/black.png"));
    // Both pictures are centred on dialogAt, so scaling them leaves the strip's middle where it
    // is.
    const auto squeezed = [&](const char* file, double xScale, double yScale) {
        auto picture = dialog_->add(assets.picture(downloaded(file)));
        picture->xScale = xScale;
        picture->yScale = yScale;
        picture->setPosition(dialogAt);
    };
    squeezed("boxmenu/bg.png", panelXScale, panelYScale);
    squeezed("boxmenu/listframe.png", frameXScale, frameYScale);
    // `chosen` is taken by reference and the touch handler keeps that reference, so it must name
    // something that lives as long as the button does. Both calls pass members of actions_; a
    // temporary function here would dangle.
    const auto button = [&](const char* file, const char* pressed, const char* id, double scale, double x,
                            std::function<void()>& chosen) {
        auto made = dialog_->add(
            makeButton(assets, downloaded(file), downloaded(pressed), id, [this, &chosen](const TouchEvent& event) {
                // Earlier phases are answered with true and nothing else; the choice falls when
                // the finger lifts.
                if (event.phase != TouchPhase::ended) return true;
                hideDialog();
                if (chosen) chosen();
                return true;
            }));
        made->setScale(scale);
        made->setPosition({x, dialogAt.y + 10});
        return made;
    };
    // The two buttons stand 100 to either side of the dialog's middle, at x 147 and 347, and 10
    // below it.
    ranking_ =
        button("pvp/menu/score.png", "pvp/menu/scorep.png", "0", rankingScale, dialogAt.x - 100, actions_.ranking);
    battle_ = button("stagemenu/pvp/title.png", "stagemenu/pvp/titlep.png", "1", battleScale, dialogAt.x + 100,
                     actions_.battle);
    close_ =
        dialog_->add(makeButton(assets, "button/close.png", "button/closep.png", "close", [this](const TouchEvent& e) {
            if (e.phase == TouchPhase::ended) hideDialog();
            return true;
        }));
    close_->setPosition({dialogAt.x + 200, dialogAt.y - 105});
    auto title = dialog_->add(
        assets.text(std::string(dialogTitle.in(language_)),
                    {.size = 30, .color = Color::rgb(0xffd75a), .bold = true, .align = Align::centre, .outline = 3}));
    title->setPosition({dialogAt.x, titleY});
    // Starts empty; showDialog writes the text before the dialog can be seen.
    record_ = dialog_->add(assets.text(
        "", {.size = 22, .color = Color::rgb(0xffffff), .bold = true, .align = Align::centre, .outline = 2}));
    record_->setPosition({dialogAt.x, recordY});
    // Hidden last, once everything is in place; from here on showDialog and hideDialog switch it.
    dialog_->visible = false;
}

void PvpEntry::showDialog(const PvpRecord& record) {
    // A record the server has not scored yet gets its score with the first match.
    const auto count = [](const std::optional<int>& value) { return std::to_string(value.value_or(0)); };
    // A missing score shows as a dash, while missing wins or losses show as 0. With no score, 3
    // wins and no losses recorded, the English line reads score "-", won 3, lost 0.
    record_->setText(fill(recordWords.in(language_), {record.score ? count(record.score) : std::string("-"),
                                                      count(record.win), count(record.lose)}));
    dialog_->visible = true;
    // The page may have gained other children since the dialog was built, so it is raised at each
    // opening.
    dialog_->toFront();
}

}  // namespace fivefold
