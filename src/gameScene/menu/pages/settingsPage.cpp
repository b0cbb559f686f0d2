#include "gameScene/menu/pages/settingsPage.h"

#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/menuKit/scrollBars.h"
#include "gameScene/shared/menuKit/words.h"
#include "gameScene/shared/newBadge.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

constexpr Point pageTop{0, 145};  // Of the page's backing, panel and frame.
constexpr Point titleAt{200, 145};
constexpr Point troughAt{465, 185};  // The scroll bar's, beside the list.
constexpr Point serviceNoteAt{layout::centreX, 480};
constexpr Rect listWindow{10, 185, 465, 788};
constexpr Size rowSize{440, 110};
constexpr double serviceOkY = 790;
// The news row's "new" mark, at 22 % across and 40 % down a row of 600 x 110 whose button sits at its centre.
constexpr Point newsMarkAt{0.22 * 600 - 300, 0.4 * 110 - 55};
// The name dialog's OK and Cancel, either side of the centre and below it.
constexpr double nameButtonsY = layout::centre.y + 128;
constexpr double nameButtonsApart = 125;
// The transfer view's OK, at this fraction of the screen's height: lower in English, under its longer lines.
constexpr double transferOkAt(Language language) {
    return layout::displayY * (language == Language::english ? 0.82 : 0.73);
}
// The settings' own dialogs answer as their buttons are touched.
constexpr PanelOk plainOk{"button/sure.png", "button/surep.png", TouchPhase::began};
constexpr float transferDim = 0.9F;
constexpr Millis lockRelease = 200ms;  // After a row's dialog closes, before the rows take touches again.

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
constexpr Words accountLabel{"你的帳號", "你的帐号", "Your account"};
constexpr Words transferNote{"在新裝置輸入帳號與移轉碼，就能接手這個帳號。",
                             "在新设备输入帐号与移转码，就能接手这个帐号。",
                             "Enter the account and the transfer code on the new device to move there."};
constexpr Words transferWarn{"移轉後，這台裝置上的進度會被清除。", "移转后，这台设备上的进度会被清除。",
                             "Once moved, the game on this device is cleared."};
// The sound and language dialog, from the screen's centre: the music switches' row and the sound switches' row,
// each with its "on" and "off" places, the language button, and OK and Cancel.
constexpr double musicRowY = layout::centre.y - 127;
constexpr double soundRowY = layout::centre.y - 50;
constexpr double onX = layout::centreX - 10;
constexpr double offX = layout::centreX + 135;
constexpr Point languageAt{layout::centreX + 50, layout::centre.y + 30};
constexpr double soundButtonsY = layout::centre.y + 190;
constexpr double soundButtonsApart = 125;
constexpr float soundBackdrop = 0.7F, languageBackdrop = 0.6F;
// The language view's buttons, at these fractions of the screen's height.
constexpr std::array<double, 3> languageRows{0.3, 0.5, 0.7};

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
      page_(page),
      rows_(stage, page, listWindow, rowSize.height, listBar()),
      news_(stage, page, dialogs, game, desk),  // The list and the service note lie in the page, under the header.
      name_(stage, dialogs, "appDownload/setmenu/changename/bg.png", nameButtonsY, layout::centreX, plainOk),
      service_(stage, page, "appDownload/mail/mailbg.png", serviceOkY, layout::centreX,
               {.closesOn = TouchPhase::began}),
      transfer_(stage, dialogs, "appDownload/setmenu/trans/bg.png", transferOkAt(game.language()), layout::centreX,
                plainOk) {
    Assets& assets = stage.assets();
    for (const char* file : {"black", "bg", "frame"}) {
        auto picture = page.add(assets.picture(std::string("appDownload/setmenu/") + file + ".png"));
        picture->anchor = {0, 0};
        picture->setPosition(pageTop);
    }
    auto title = page.add(assets.picture("appDownload/setmenu/title.png"));
    title->anchor = {0, 0};
    title->setPosition(titleAt);
    auto trough = page.add(assets.picture("appDownload/setmenu/barbg.png"));
    trough->anchor = {0, 0};
    trough->setPosition(troughAt);
    rows_.view()->toFront();
    SheetShelf sheets(game.assetFiles);
    const auto build = [&](std::size_t index) {
        auto row = std::make_shared<Group>();
        row->add(std::make_shared<Rectangle>(rowSize, Color{0, 0, 0, 0}));  // The whole row takes the touch.
        row->add(assets.picture("appDownload/setmenu/button/" + std::to_string(index + 1) + ".png"));  // Lettered.
        if (index == 1) {
            newsMark_ = row->add(makeNewBadge(assets, sheets));
            newsMark_->setPosition(newsMarkAt);
            newsMark_->play();
        }
        return std::shared_ptr<DisplayObject>(row);
    };
    rows_.setRows(
        rowCount, build, [this](std::size_t row) { openRow(static_cast<Row>(row + 1)); }, TouchPhase::began);
    // The service text is lettered on its own picture, over the panel.
    service_.body().add(assets.picture("appDownload/setmenu/custservice/note.png"))->setPosition(serviceNoteAt);
    buildName();
    buildTransfer();
    buildSound(dialogs);
    buildLanguage(dialogs);
    buildCredits(dialogs);
    news_.closed = [this] {
        newsMark_->visible = news_.anyUnread();
        releaseLater();
    };
    // The name's, the service note's and the transfer view's OK sound as they are pressed, and close.
    for (PagePanel* panel : {&name_, &service_, &transfer_}) {
        const Handle<PushButton> ok = panel->okButton();
        ok->listener = [this, panel, close = ok->listener](const TouchEvent& event) {
            if (event.phase == TouchPhase::began && panel->isOpen()) game_.sounds.buttonAudio();
            return close(event);
        };
    }
    service_.closed = [this] { releaseLater(); };
    transfer_.closed = [this] { releaseLater(); };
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
    name_.okButton()->setPosition({layout::centreX + nameButtonsApart, nameButtonsY});
    auto cancel = name_.body().add(makeButton(stage_.assets(), "button/cancel.png", "button/cancelp.png", "cancel",
                                              [this](const TouchEvent& event) {
                                                  if (event.phase != TouchPhase::began) return true;
                                                  game_.sounds.buttonAudio();
                                                  nameKept_ = false;
                                                  name_.close();
                                                  return true;
                                              }));
    cancel->setPosition({layout::centreX - nameButtonsApart, nameButtonsY});
    name_.closed = [this] {
        releaseLater();
        const bool keep = std::exchange(nameKept_, true);
        // An empty field keeps the old name: a player without one could not be told apart in the lists.
        if (!keep || !desk_.saveName || nameField_->text().empty()) return;
        desk_.saveName(nameField_->text());
        if (hooks_.refreshHeader) hooks_.refreshHeader();
    };
}

void SettingsPage::buildTransfer() {
    Assets& assets = stage_.assets();
    transfer_.setDim(transferDim);  // Darker than the other dialogs, under the account's figures.
    const Language language = game_.language();
    addCaption(stage_, transfer_.body(), accountLabel.in(language), {layout::centreX, 330}, 24);
    // The account in whitefont, centred 5 left of the middle; the code in yellowfont from 175 left of it.
    auto account = transfer_.body().add(collectionNumber(assets, &game_.bitmapText, "whitefont"));
    account->setText(game_.player->id);
    account->setScale(1.3);
    account->setPosition({layout::centreX - 5, 385});
    code_ = transfer_.body().add(collectionNumber(assets, &game_.bitmapText, "yellowfont", {0, 0.5}, 1.15));
    code_->setPosition({layout::centreX - 175, 500});
    addCaption(stage_, transfer_.body(), transferNote.in(language), {layout::centreX, 610}, 22, 400);
    addCaption(stage_, transfer_.body(), transferWarn.in(language), {layout::centreX, 690}, 22, 400);
    getCode_ =
        transfer_.body().add(makeButton(assets, "appDownload/setmenu/trans/go.png", "appDownload/setmenu/trans/gop.png",
                                        "1", [this](const TouchEvent& event) {
                                            if (event.phase == TouchPhase::began) {
                                                game_.sounds.buttonAudio();
                                                if (desk_.askTransferCode) desk_.askTransferCode();
                                            }
                                            return true;
                                        }));
    getCode_->setPosition(language == Language::english ? Point{410, 533} : Point{430, 520});
}

void SettingsPage::buildSound(Group& dialogs) {
    Assets& assets = stage_.assets();
    soundGroup_ = dialogs.add(std::make_shared<Group>());
    soundGroup_->add(dimmedBackdrop(assets))->alpha = soundBackdrop;
    auto panel = soundGroup_->add(assets.picture("appDownload/setmenu/set/bg.png"));
    panel->setPosition(layout::centre);
    panel->onTouch = blockTouch;
    const auto listener = [this](const TouchEvent& event) { return onSound(event); };
    const auto button = [&](std::string_view file, std::string_view pressed, const char* id, Point at) {
        auto made = soundGroup_->add(makeButton(assets, file, pressed, id, listener));
        made->setPosition(at);
        return Handle<PushButton>(made);
    };
    // A mark stands where the switch already is; touching it only sounds.
    const auto mark = [&](std::string_view file, Point at) {
        auto made = soundGroup_->add(assets.picture(file));
        made->setPosition(at);
        made->onTouch = listener;
        return Handle<Picture>(made);
    };
    const std::string on = "appDownload/setmenu/set/on.png", off = "appDownload/setmenu/set/off.png";
    for (auto [pair, y, onId, offId] : {std::tuple{&music_, musicRowY, "2", "3"}, {&effects_, soundRowY, "4", "5"}}) {
        pair->onMark = mark("appDownload/setmenu/set/unon.png", {onX, y});
        pair->offMark = mark("appDownload/setmenu/set/unoff.png", {offX, y});
        pair->on = button(on, on, onId, {onX, y});
        pair->off = button(off, off, offId, {offX, y});
    }
    soundOk_ = button("button/sure.png", "button/surep.png", "0", {layout::centreX + soundButtonsApart, soundButtonsY});
    soundCancel_ =
        button("button/cancel.png", "button/cancelp.png", "1", {layout::centreX - soundButtonsApart, soundButtonsY});
    languageButton_ = button("appDownload/setmenu/set/site.png", "appDownload/setmenu/set/sitep.png", "6", languageAt);
    soundGroup_->visible = false;
    redrawSwitches();
}

void SettingsPage::buildLanguage(Group& dialogs) {
    Assets& assets = stage_.assets();
    languageGroup_ = dialogs.add(std::make_shared<Group>());
    languageGroup_->add(dimmedBackdrop(assets))->alpha = languageBackdrop;
    languageGroup_->add(assets.picture("language/bg.png"))->setPosition(layout::centre);
    for (int code = 1; code <= 3; ++code) {
        const auto chosen = static_cast<Language>(code);
        const std::string id = std::to_string(code);
        auto& made = languages_.at(static_cast<std::size_t>(code - 1));
        made = languageGroup_->add(makeButton(
            assets, "language/" + id + ".png", "language/n" + id + ".png", id, [this, chosen](const TouchEvent& e) {
                if (e.phase != TouchPhase::ended) return true;
                languageGroup_->visible = false;  // No sound: the game is about to leave the menu.
                releaseLater();
                if (chosen != game_.language() && desk_.changeLanguage) desk_.changeLanguage(chosen);
                return true;
            }));
        made->setPosition({layout::centreX, layout::displayY * languageRows.at(static_cast<std::size_t>(code - 1))});
    }
    languageGroup_->visible = false;
}

bool SettingsPage::onSound(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended || !soundGroup_->visible) return true;
    game_.sounds.buttonAudio();  // Before a change: switching the sound on is itself silent.
    AudioSet& set = game_.sounds.audioSet;
    const std::string& id = event.target->id;
    if (id == "0") {
        closeSound();
        if (desk_.saveAudio) desk_.saveAudio();
        if (!set.music)
            game_.sounds.stopAll();
        else if (!musicAtOpen_)
            game_.sounds.musicPlay("menu");
        return true;
    }
    if (id == "1") {
        closeSound();  // What was switched holds for this run; the file keeps the old switches.
        return true;
    }
    if (id == "6") {
        soundGroup_->visible = false;  // The lock stays on: the language view takes over.
        languageGroup_->visible = true;
        languageGroup_->toFront();
        return true;
    }
    // The music playing goes on until OK; effects follow their switch at once.
    if (id == "2" || id == "3") set.music = id == "2";
    if (id == "4" || id == "5") set.sound = id == "4";
    redrawSwitches();
    return true;
}

void SettingsPage::closeSound() {
    if (!soundGroup_->visible) return;
    soundGroup_->visible = false;
    releaseLater();
}

void SettingsPage::releaseLater() {
    lockTimer_.cancel();
    stage_.scheduler().after(lockTimer_, lockRelease, [this] { locked_ = false; });
}

void SettingsPage::redrawSwitches() {
    for (auto [pair, isOn] :
         {std::pair{&music_, game_.sounds.audioSet.music}, {&effects_, game_.sounds.audioSet.sound}}) {
        pair->onMark->visible = isOn;
        pair->off->visible = isOn;
        pair->on->visible = !isOn;
        pair->offMark->visible = !isOn;
    }
}

void SettingsPage::buildCredits(Group& dialogs) {
    creditsGroup_ = dialogs.add(std::make_shared<Group>());
    auto backdrop = creditsGroup_->add(dimmedBackdrop(stage_.assets()));
    backdrop->alpha = 1;  // Opaque: the credits roll on black.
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
    if (!creditsGroup_->visible) return;
    creditsGroup_->visible = false;
    releaseLater();
}

void SettingsPage::openRow(Row row) {
    if (locked_ || anyOpen()) return;
    game_.sounds.buttonAudio();
    if (page_.x != 0) return;  // Still sliding in: the row opens nothing and the lock stays off.
    locked_ = true;
    const Language language = game_.language();
    const std::string_view title = rowTitles.at(static_cast<std::size_t>(row) - 1).in(language);
    switch (row) {
        case Row::maker:
            if (hooks_.openMakerPage) hooks_.openMakerPage();
            locked_ = false;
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
            musicAtOpen_ = game_.sounds.audioSet.music;
            redrawSwitches();
            soundGroup_->visible = true;
            soundGroup_->toFront();
            break;
    }
}

bool SettingsPage::anyOpen() const {
    return news_.isOpen() || name_.isOpen() || service_.isOpen() || transfer_.isOpen() || soundGroup_->visible ||
           languageGroup_->visible || creditsGroup_->visible;
}

void SettingsPage::closeAll() {
    news_.close();
    if (name_.isOpen()) nameKept_ = false;  // A page switch drops a name not confirmed.
    name_.close();
    for (PagePanel* panel : {&service_, &transfer_}) panel->close();
    closeSound();  // As Cancel: a page switch writes no switches.
    languageGroup_->visible = false;
    closeCredits();
    lockTimer_.cancel();  // A page switch frees the rows at once.
    locked_ = false;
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
        default: throw std::invalid_argument("the row opens no panel");
    }
}

Handle<PushButton> SettingsPage::button(std::string_view id) const {
    if (id == "getCode") return getCode_;
    const std::array<Handle<PushButton>, 7> sound{soundOk_,    soundCancel_, music_.on,      music_.off,
                                                  effects_.on, effects_.off, languageButton_};
    if (id.size() == 1 && id[0] >= '0' && id[0] <= '6') return sound.at(static_cast<std::size_t>(id[0] - '0'));
    return {};
}

}  // namespace fivefold
