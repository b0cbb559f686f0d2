#include "gameScene/menu/pages/settingsPage.h"

#include <utility>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/menuKit/scrollBars.h"
#include "gameScene/shared/menuKit/words.h"
#include "gameScene/shared/newBadge.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

constexpr Rect listWindow{10, 185, 465, 788};
constexpr Size rowSize{440, 110};
constexpr double okY = 800;

constexpr std::array<Words, SettingsPage::rowCount> rowTitles{{
    {"更多遊戲", "更多游戏", "More games"},
    {"最新消息", "最新消息", "News"},
    {"更改名字", "更改名字", "Change name"},
    {"客服說明", "客服说明", "Player service"},
    {"製作名單", "制作名单", "Credits"},
    {"帳號移轉", "帐号移转", "Move account"},
    {"音效與語言", "音效与语言", "Sound and language"},
}};
constexpr Words nameAsk{"輸入新的名字，按確定儲存。", "输入新的名字，按确定保存。", "Type your new name and press OK."};
constexpr Words serviceNote{
    "遇到問題時，請在遊戲裡的「帳號移轉」記下你的帳號編號，並寫下發生的時間與畫面。\n"
    "本遊戲的進度存在伺服器上；更換裝置時，請先取得移轉碼。",
    "遇到问题时，请在游戏里的「帐号移转」记下你的帐号编号，并写下发生的时间与画面。\n"
    "本游戏的进度存在服务器上；更换设备时，请先取得移转码。",
    "If something goes wrong, note your account number from Move account, with the time and what the screen "
    "showed.\nYour progress is kept on the server: before you change devices, get a transfer code."};
constexpr Words transferNote{"你的帳號：{}\n在新裝置輸入帳號與移轉碼，就能接手這個帳號。",
                             "你的帐号：{}\n在新设备输入帐号与移转码，就能接手这个帐号。",
                             "Your account: {}\nEnter it and the transfer code on the new device to move there."};
constexpr Words transferWarn{"移轉後，這台裝置上的進度會被清除。", "移转后，这台设备上的进度会被清除。",
                             "Once moved, the game on this device is cleared."};
constexpr Words musicOn{"音樂：開", "音乐：开", "Music: on"};
constexpr Words musicOff{"音樂：關", "音乐：关", "Music: off"};
constexpr Words soundOn{"音效：開", "音效：开", "Sound: on"};
constexpr Words soundOff{"音效：關", "音效：关", "Sound: off"};
constexpr Words languageAsk{"選擇語言。更換後會回到標題畫面，並下載該語言的資料。",
                            "选择语言。更换后会回到标题画面，并下载该语言的资料。",
                            "Choose a language. The game returns to the title and downloads its pictures."};
constexpr Words languageButton{"語言", "语言", "Language"};
constexpr std::array<const char*, 3> languageNames{"繁體中文", "简体中文", "English"};
constexpr Words credits{
    "Fivefold\n\n製作團隊\nFivefold 開發小組\n\n字型\nRoboto Slab\nNoto Sans CJK\n\n音色\n"
    "FluidR3 GM（General MIDI 音色庫）\n\n感謝你的遊玩！",
    "Fivefold\n\n制作团队\nFivefold 开发小组\n\n字体\nRoboto Slab\nNoto Sans CJK\n\n音色\n"
    "FluidR3 GM（General MIDI 音色库）\n\n感谢你的游玩！",
    "Fivefold\n\nMade by\nthe Fivefold team\n\nFonts\nRoboto Slab\nNoto Sans CJK\n\nSound font\n"
    "FluidR3 GM, a General MIDI sound font\n\nThank you for playing!"};

}  // namespace

SettingsPage::SettingsPage(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk,
                           MenuPageHooks hooks)
    : stage_(stage),
      game_(game),
      desk_(desk),
      hooks_(std::move(hooks)),
      rows_(stage, page, listWindow, rowSize.height, listBar()),
      news_(stage, dialogs, game, desk),
      name_(stage, dialogs, "appDownload/setmenu/changename/bg.png", okY),
      service_(stage, dialogs, "appDownload/mail/mailbg.png", okY),
      transfer_(stage, dialogs, "appDownload/setmenu/trans/bg.png", okY),
      sound_(stage, dialogs, "appDownload/setmenu/set/bg.png", okY),
      language_(stage, dialogs, "appDownload/setmenu/set/bg.png", okY) {
    Assets& assets = stage.assets();
    page.add(assets.picture("appDownload/setmenu/frame.png"))->setPosition({247, 580});
    rows_.view()->toFront();
    const Language language = game.language();
    SheetShelf sheets(game.assetFiles);
    const auto build = [&](std::size_t index) {
        auto row = std::make_shared<Group>();
        row->add(std::make_shared<Rectangle>(rowSize, Color{0, 0, 0, 0}));  // The whole row takes the touch.
        row->add(assets.picture("appDownload/setmenu/button/" + std::to_string(index + 1) + ".png"));  // Lettered.
        if (index == 1) {
            newsMark_ = row->add(makeNewBadge(assets, sheets));
            newsMark_->setPosition({-180, -30});
            newsMark_->play();
        }
        return std::shared_ptr<DisplayObject>(row);
    };
    rows_.setRows(rowCount, build, [this](std::size_t row) { openRow(static_cast<Row>(row + 1)); });
    addCaption(stage, service_.body(), serviceNote.in(language), {layout::centreX, 470}, 24, 400);
    buildName();
    buildTransfer();
    buildSound();
    buildCredits(dialogs);
    news_.closed = [this] { newsMark_->visible = news_.anyUnread(); };
    newsChanged();
}

void SettingsPage::buildName() {
    addCaption(stage_, name_.body(), nameAsk.in(game_.language()), {layout::centreX, 420}, 24, 400);
    nameField_ = name_.body().add(std::make_shared<TextField>(
        stage_, FieldOptions{.size = {340, 38},
                             .style = {.size = 27, .color = Color::rgb(0xffffff), .align = Align::centre},
                             .background = Color::rgb(0x1a1a40, 0.9F),
                             .maxLength = 12,
                             .accepts = nameCharacter}));
    nameField_->setPosition({layout::centreX, 533});
    name_.okButton()->setPosition({layout::centreX + 95, okY});
    auto cancel =
        name_.body().add(makeButton(stage_.assets(), "appDownload/menu/cancel.png", "appDownload/menu/cancelp.png",
                                    "cancel", [this](const TouchEvent& event) {
                                        if (event.phase != TouchPhase::ended) return true;
                                        game_.sounds.buttonAudio();
                                        nameKept_ = false;
                                        name_.close();
                                        return true;
                                    }));
    cancel->setPosition({layout::centreX - 95, okY});
    name_.closed = [this] {
        const bool keep = std::exchange(nameKept_, true);
        // An empty field keeps the old name: a player without one could not be told apart in the lists.
        if (!keep || !desk_.saveName || nameField_->text().empty()) return;
        desk_.saveName(nameField_->text());
        if (hooks_.refreshHeader) hooks_.refreshHeader();
    };
}

void SettingsPage::buildTransfer() {
    addCaption(stage_, transfer_.body(), fill(transferNote.in(game_.language()), {game_.player->id}),
               {layout::centreX, 400}, 24, 400);
    code_ = addCaption(stage_, transfer_.body(), "", {layout::centreX, 560}, 40);
    code_->setStyle({.size = 40, .color = Color::rgb(0xffd860), .align = Align::centre, .outline = 2});
    addCaption(stage_, transfer_.body(), transferWarn.in(game_.language()), {layout::centreX, 720}, 22, 400);
    getCode_ =
        transfer_.body().add(makeButton(stage_.assets(), "appDownload/setmenu/trans/go.png",
                                        "appDownload/setmenu/trans/gop.png", "1", [this](const TouchEvent& event) {
                                            if (event.phase == TouchPhase::ended) {
                                                game_.sounds.buttonAudio();
                                                if (desk_.askTransferCode) desk_.askTransferCode();
                                            }
                                            return true;
                                        }));
    getCode_->setPosition({layout::centreX, 640});
}

void SettingsPage::buildSound() {
    Assets& assets = stage_.assets();
    const auto toggle = [this, &assets](const char* id, double y, std::function<void()> act) {
        auto made =
            sound_.body().add(makeButton(assets, "appDownload/setmenu/switch.png", "appDownload/setmenu/switchp.png",
                                         id, [this, act](const TouchEvent& event) {
                                             if (event.phase == TouchPhase::ended) {
                                                 act();
                                                 game_.sounds.buttonAudio();
                                                 redrawSwitches();
                                             }
                                             return true;
                                         }));
        made->setPosition({layout::centreX, y});
        return Handle<PushButton>(made);
    };
    musicButton_ = toggle("music", 380, [this] {
        AudioSet& set = game_.sounds.audioSet;
        set.music = !set.music;
        if (!set.music)
            game_.sounds.stopAll();
        else
            game_.sounds.musicPlay("menuMusic");
    });
    soundButton_ = toggle("sound", 500, [this] { game_.sounds.audioSet.sound = !game_.sounds.audioSet.sound; });
    languageButton_ = toggle("language", 620, [this] {
        sound_.close();
        language_.open(rowTitles[6].in(game_.language()));
    });
    music_ = addCaption(stage_, *musicButton_, "", {0, 0}, 26);
    effects_ = addCaption(stage_, *soundButton_, "", {0, 0}, 26);
    addCaption(stage_, *languageButton_, languageButton.in(game_.language()), {0, 0}, 26, 220);
    sound_.closed = [this] {
        if (desk_.saveAudio) desk_.saveAudio();
    };
    addCaption(stage_, language_.body(), languageAsk.in(game_.language()), {layout::centreX, 300}, 22, 400);
    for (int i = 0; i < 3; ++i) {
        const auto chosen = static_cast<Language>(i + 1);
        languages_[i] =
            language_.body().add(makeButton(assets, "appDownload/setmenu/switch.png", "appDownload/setmenu/switchp.png",
                                            std::to_string(i + 1), [this, chosen](const TouchEvent& e) {
                                                if (e.phase != TouchPhase::ended) return true;
                                                game_.sounds.buttonAudio();
                                                language_.close();
                                                if (chosen != game_.language() && desk_.changeLanguage)
                                                    desk_.changeLanguage(chosen);
                                                return true;
                                            }));
        languages_[i]->setPosition({layout::centreX, 420 + 110.0 * i});
        addCaption(stage_, *languages_[i], languageNames.at(i), {0, 0}, 26);
    }
    redrawSwitches();
}

void SettingsPage::redrawSwitches() {
    const Language language = game_.language();
    music_->setText((game_.sounds.audioSet.music ? musicOn : musicOff).in(language));
    effects_->setText((game_.sounds.audioSet.sound ? soundOn : soundOff).in(language));
}

void SettingsPage::buildCredits(Group& dialogs) {
    creditsGroup_ = dialogs.add(std::make_shared<Group>());
    auto backdrop = creditsGroup_->add(makeBlocker());
    backdrop->fill = Color::rgb(0x000000);
    backdrop->onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) closeCredits();
        return true;
    };
    credits_ = creditsGroup_->add(std::make_shared<Group>());
    credits_->add(stage_.assets().picture("appDownload/setmenu/maketeam/maker.png"));
    addCaption(stage_, *credits_, credits.in(game_.language()), {0, 0}, 28, 420);
    creditsGroup_->visible = false;
}

void SettingsPage::closeCredits() {
    creditsRoll_.cancel();
    creditsGroup_->visible = false;
}

void SettingsPage::openRow(Row row) {
    if (anyOpen()) return;
    game_.sounds.buttonAudio();
    const Language language = game_.language();
    const std::string_view title = rowTitles.at(static_cast<std::size_t>(row) - 1).in(language);
    switch (row) {
        case Row::maker:
            if (hooks_.openMakerPage) hooks_.openMakerPage();
            break;
        case Row::news: news_.open(); break;
        case Row::name:
            nameField_->setText("");  // A new, empty field: what is typed is the whole new name.
            name_.open(title);
            nameField_->focus();
            break;
        case Row::service: service_.open(title); break;
        case Row::credits:
            creditsGroup_->visible = true;
            creditsGroup_->toFront();
            credits_->setPosition({layout::centreX, layout::displayY + 430});
            stage_.tweens().to(creditsRoll_, credits_, {.y = -430.0},
                               {.time = creditsTime, .onComplete = [this] { closeCredits(); }});
            break;
        case Row::transfer: transfer_.open(title); break;
        case Row::soundAndLanguage:
            redrawSwitches();
            sound_.open(title);
            break;
    }
}

bool SettingsPage::anyOpen() const {
    return news_.isOpen() || name_.isOpen() || service_.isOpen() || transfer_.isOpen() || sound_.isOpen() ||
           language_.isOpen() || creditsGroup_->visible;
}

void SettingsPage::closeAll() {
    news_.close();
    if (name_.isOpen()) nameKept_ = false;  // A page switch drops a name not confirmed.
    name_.close();
    for (PagePanel* panel : {&service_, &transfer_, &sound_, &language_}) panel->close();
    closeCredits();
}

void SettingsPage::newsChanged() {
    news_.refresh();
    newsMark_->visible = news_.anyUnread();
}

void SettingsPage::showTransferCode(const std::string& code) {
    code_->setText(code);
}

PagePanel& SettingsPage::panel(Row row) {
    switch (row) {
        case Row::name: return name_;
        case Row::service: return service_;
        case Row::transfer: return transfer_;
        case Row::soundAndLanguage: return sound_;
        default: return language_;
    }
}

Handle<PushButton> SettingsPage::button(std::string_view id) const {
    if (id == "music") return musicButton_;
    if (id == "sound") return soundButton_;
    if (id == "language") return languageButton_;
    if (id == "getCode") return getCode_;
    if (id.size() == 1 && id[0] >= '1' && id[0] <= '3') return languages_.at(static_cast<std::size_t>(id[0] - '1'));
    return {};
}

}  // namespace fivefold
