#include "gameScene/menu/pages/storePage.h"

#include "engine/stage/stage.h"
#include "gameScene/menu/pages/pagePanel.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

constexpr double goodsX = 247;  // The middle of the column beside the side buttons.
constexpr double firstGoodY = 300;
constexpr double goodPitch = 130;

constexpr std::array<const char*, StorePage::goodCount> goodPictures{"sta", "team", "card", "stuff", "csp"};

constexpr std::array<Words, StorePage::goodCount> questions{{
    {"花 1 個靈魂，把體力補滿？", "花 1 个灵魂，把体力补满？", "Spend 1 soul to refill your stamina?"},
    {"花 1 個靈魂，多開一支隊伍？\n隊伍 {} → {}", "花 1 个灵魂，多开一支队伍？\n队伍 {} → {}",
     "Spend 1 soul on one more team?\nTeams {} → {}"},
    {"花 1 個靈魂，卡片箱多 5 格？\n{} → {}", "花 1 个灵魂，卡片箱多 5 格？\n{} → {}",
     "Spend 1 soul on 5 more card places?\n{} → {}"},
    {"花 1 個靈魂，道具箱多 5 格？\n{} → {}", "花 1 个灵魂，道具箱多 5 格？\n{} → {}",
     "Spend 1 soul on 5 more item places?\n{} → {}"},
    {"花 1 個靈魂，附身箱多 5 格？\n{} → {}", "花 1 个灵魂，附身箱多 5 格？\n{} → {}",
     "Spend 1 soul on 5 more possession places?\n{} → {}"},
}};
constexpr std::array<Words, StorePage::goodCount> maximumNotices{{
    {"體力已經是滿的。", "体力已经是满的。", "Your stamina is already full."},
    {"隊伍數已達上限。", "队伍数已达上限。", "You have the most teams there can be."},
    {"卡片箱已達上限。", "卡片箱已达上限。", "The card box is as big as it gets."},
    {"道具箱已達上限。", "道具箱已达上限。", "The item box is as big as it gets."},
    {"附身箱已達上限。", "附身箱已达上限。", "The possession box is as big as it gets."},
}};
constexpr Words noSoul{"靈魂不足，需要 1 個靈魂。", "灵魂不足，需要 1 个灵魂。", "You need 1 soul for that."};

/// The notice that a good is at its maximum: "storemenu/" and the good's number from 1.
std::string maximumPanel(StoreGood good) {
    return "appDownload/storemenu/" + std::to_string(static_cast<int>(good) + 1) + ".png";
}

}  // namespace

StorePage::StorePage(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk, MenuPageHooks hooks)
    : stage_(stage), dialogs_(dialogs), game_(game), desk_(desk), hooks_(std::move(hooks)) {
    Assets& assets = stage.assets();
    page.add(assets.picture("appDownload/storemenu/frame.png"))->setPosition({goodsX, 590});
    page.add(assets.picture("appDownload/storemenu/title.png"))->setPosition({goodsX, 190});
    for (std::size_t i = 0; i < goodCount; ++i) {
        const std::string picture = std::string("appDownload/storemenu/") + goodPictures[i];
        const auto good = static_cast<StoreGood>(i);
        auto button = page.add(makeButton(assets, picture + ".png", picture + "p.png", goodPictures[i],
                                          [this, good](const TouchEvent& event) {
                                              if (event.phase == TouchPhase::began) game_.sounds.buttonAudio();
                                              if (event.phase == TouchPhase::ended) ask(good);
                                              return true;
                                          }));
        button->setPosition({goodsX, firstGoodY + goodPitch * static_cast<double>(i)});
        buttons_[i] = button;
    }
}

void StorePage::ask(StoreGood good) {
    const auto index = static_cast<std::size_t>(good);
    const StoreOffer offer = storeOffer(*game_.player, good, desk_.gameSet);
    const Language language = game_.language();
    if (!offer.open) return tell(std::string(maximumNotices.at(index).in(language)), maximumPanel(good));
    const std::string text =
        fill(questions.at(index).in(language), {std::to_string(offer.before), std::to_string(offer.after)});
    const std::string panel = std::string("appDownload/storemenu/") + goodPictures.at(index) + "bg.png";
    asking_ = good;
    dialog_.emplace(stage_, dialogs_, ConfirmDialog::Options{.text = text, .language = language, .panel = panel},
                    [this, good](bool sure) {
                        asking_.reset();
                        game_.sounds.buttonAudio();
                        if (sure) buy(good);
                    });
}

void StorePage::pageLeft() {
    if (asking_ == StoreGood::stuffBox || asking_ == StoreGood::cspBox) return;
    closeDialogs();
}

void StorePage::buy(StoreGood good) {
    const UnixTime now = desk_.now ? desk_.now() : UnixTime{};
    const Purchase purchase = buyStoreGood(*game_.player, good, now, desk_.gameSet);
    if (purchase == Purchase::done) {
        if (desk_.savePlayer) desk_.savePlayer();
        if (hooks_.refreshHeader) hooks_.refreshHeader();
        return;
    }
    const Language language = game_.language();
    if (purchase == Purchase::noSoul) return tell(std::string(noSoul.in(language)));
    tell(std::string(maximumNotices.at(static_cast<std::size_t>(good)).in(language)), maximumPanel(good));
}

void StorePage::tell(std::string text, std::string panel) {
    asking_.reset();
    // Replacing the dialog from inside its own answer: the old one has already closed itself.
    stage_.scheduler().after(scope_, 0ms, [this, text = std::move(text), panel = std::move(panel)] {
        ConfirmDialog::Options options = noticeOptions(text, game_.language());
        if (!panel.empty()) options.panel = panel;
        dialog_.emplace(stage_, dialogs_, std::move(options), [this](bool) { game_.sounds.buttonAudio(); });
    });
}

}  // namespace fivefold
