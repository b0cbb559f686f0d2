/*
 * Lays out the shop page and carries each sale from button to record. A released button calls ask,
 * which reads the offer and opens either a question or, through tell, a notice; a yes calls buy,
 * which changes the player's record, saves it and refreshes the header, or ends in a notice when
 * the good is refused as full. Questions and notices share the one dialog_ slot, so opening one
 * replaces the other. asking_ is set only while a question stands, and pageLeft depends on that.
 */
#include "gameScene/menu/pages/storePage.h"

#include "engine/stage/stage.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/menu/pages/pagePanel.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

constexpr double goodsX = 247;  // The middle of the column beside the side buttons.
constexpr double firstGoodY = 300;
constexpr double goodPitch = 130;

// Indexed by StoreGood's value, like the two tables below, so all three must keep the enum's
// order. Each entry names two pictures: "team" gives team.png for the button and teambg.png for
// the question's panel.
constexpr std::array<const char*, StorePage::goodCount> goodPictures{"sta", "team", "card", "stuff", "csp"};

constexpr std::array<Words, StorePage::goodCount> questions{{
    {"花 1 個靈魂，把體力補滿？", "花 1 个灵魂，把体力补满？", "Spend 1 soul to refill your stamina?"},
    {"花 1 個靈魂，多開一支隊伍？", "花 1 个灵魂，多开一支队伍？", "Spend 1 soul on one more team?"},
    {"花 1 個靈魂，卡片箱多 5 格？", "花 1 个灵魂，卡片箱多 5 格？", "Spend 1 soul on 5 more card places?"},
    {"花 1 個靈魂，道具箱多 5 格？", "花 1 个灵魂，道具箱多 5 格？", "Spend 1 soul on 5 more item places?"},
    {"花 1 個靈魂，附身箱多 5 格？", "花 1 个灵魂，附身箱多 5 格？", "Spend 1 soul on 5 more possession places?"},
}};
constexpr std::array<Words, StorePage::goodCount> maximumNotices{{
    {"體力已經是滿的。", "体力已经是满的。", "Your stamina is already full."},
    {"隊伍數已達上限。", "队伍数已达上限。", "You have the most teams there can be."},
    {"卡片箱已達上限。", "卡片箱已达上限。", "The card box is as big as it gets."},
    {"道具箱已達上限。", "道具箱已达上限。", "The item box is as big as it gets."},
    {"附身箱已達上限。", "附身箱已达上限。", "The possession box is as big as it gets."},
}};

// A sale question's two numbers, the value before and after, on its panel under the question.
constexpr double numbersBelow = 30;
// Measured from the centre to each number, so the two stand 180 apart with the arrow midway.
constexpr double numbersApart = 90;

/// The notice that a good is at its maximum: "storemenu/" and the good's number from 1.
std::string maximumPanel(StoreGood good) {
    return "appDownload/storemenu/" + std::to_string(static_cast<int>(good) + 1) + ".png";
}

/// The store's questions and notices: each over the menu's dimmed page, on its own panel, with the plain buttons.
ConfirmDialog::Options saleOptions(std::string text, Language language, std::string panel) {
    ConfirmDialog::Options options = withPlainButtons({.text = std::move(text), .language = language});
    // An empty panel keeps whatever panel withPlainButtons chose.
    if (!panel.empty()) options.panel = std::move(panel);
    options.backdrop = "appDownload/menu/menubg.png";
    return options;
}

}  // namespace

StorePage::StorePage(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk, MenuPageHooks hooks)
    : stage_(stage), dialogs_(dialogs), game_(game), desk_(desk), hooks_(std::move(hooks)) {
    Assets& assets = stage.assets();
    page.add(assets.picture("appDownload/storemenu/black.png"))->setPosition({288, 512});
    page.add(assets.picture("appDownload/storemenu/bg.png"))->setPosition({goodsX, 590});
    page.add(assets.picture("appDownload/storemenu/frame.png"))->setPosition({goodsX, 590});
    page.add(assets.picture("appDownload/storemenu/title.png"))->setPosition({goodsX, 190});
    // The goods come with the page's last part, 400 ms after its pictures.
    stage.scheduler().after(scope_, 400ms, [this, &page] { addGoods(page); });
}

// Runs once, from the constructor's timer; until then buttons_ holds only default handles. The
// timer's callback keeps a reference to page, so the group must still exist when it fires.
void StorePage::addGoods(Group& page) {
    Assets& assets = stage_.assets();
    for (std::size_t i = 0; i < goodCount; ++i) {
        const std::string picture = std::string("appDownload/storemenu/") + goodPictures[i];
        const auto good = static_cast<StoreGood>(i);
        auto button = page.add(makeButton(assets, picture + ".png", picture + ".png", goodPictures[i],
                                          [this, good](const TouchEvent& event) {
                                              if (event.phase == TouchPhase::began) game_.sounds.buttonAudio();
                                              if (event.phase == TouchPhase::ended) ask(good);
                                              return true;
                                          }));
        // The rows run down from 300 in steps of 130, which puts the fifth at 300 + 130 * 4 = 820.
        button->setPosition({goodsX, firstGoodY + goodPitch * static_cast<double>(i)});
        buttons_[i] = button;
    }
}

void StorePage::ask(StoreGood good) {
    const auto index = static_cast<std::size_t>(good);
    const StoreOffer offer = storeOffer(*game_.player, good, desk_.gameSet);
    const Language language = game_.language();
    // A good that is not open never reaches a question, so asking_ stays empty and buy is not
    // called.
    if (!offer.open) return tell(std::string(maximumNotices.at(index).in(language)), maximumPanel(good));
    asking_ = good;
    dialog_.emplace(stage_, dialogs_,
                    saleOptions(std::string(questions.at(index).in(language)), language,
                                std::string("appDownload/storemenu/") + goodPictures.at(index) + "bg.png"),
                    [this, good](bool sure) {
                        // Cleared on either answer and before buy, so a refusal's notice is not
                        // taken for an open question.
                        asking_.reset();
                        if (sure) buy(good);
                    });
    // Both buttons sound as they are pressed; the sale waits for the release.
    for (const Handle<PushButton>& button : {dialog_->sureButton(), dialog_->cancelButton()}) {
        // The dialog's own listener is copied into act before being replaced, because it still has
        // to deliver the answer; the wrapper only adds the sound in front of it.
        button->listener = [this, act = button->listener](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) game_.sounds.buttonAudio();
            return act(event);
        };
    }
    // Only the four goods that raise a count show numbers.
    if (good == StoreGood::stamina) return;
    // The value before and after, in the box's number font.
    const Handle<Group> group = dialog_->group();
    // saleOptions sets no centre of its own; if it ever does, the numbers must follow it.
    const Point centre = ConfirmDialog::defaultCentre;
    const double y = centre.y + numbersBelow;
    auto number = [&](int value, double x) {
        auto text = group->add(collectionNumber(stage_.assets(), &game_.bitmapText, "listzonefont", {0.5, 0.5}, 1.2));
        text->setText(std::to_string(value));
        text->setPosition({x, y});
        return text;
    };
    number(offer.before, centre.x - numbersApart)->id = "num";
    number(offer.after, centre.x + numbersApart)->id = "plusnum";
    group->add(stage_.assets().text("→", {.size = 34, .color = Color::rgb(0xffffff), .outline = 2}))
        ->setPosition({centre.x, y});
}

// A notice leaves asking_ empty, so it closes here for every good, the item and possession boxes
// included.
void StorePage::pageLeft() {
    if (asking_ == StoreGood::stuffBox || asking_ == StoreGood::cspBox) return;
    closeDialogs();
}

void StorePage::buy(StoreGood good) {
    const UnixTime now = desk_.now ? desk_.now() : UnixTime{};
    // The purchase is judged anew here, not from the offer read when the question opened, so it
    // can still be refused after a yes.
    const Purchase purchase = buyStoreGood(*game_.player, good, now, desk_.gameSet);
    if (purchase == Purchase::done) {
        if (desk_.savePlayer) desk_.savePlayer();
        if (hooks_.refreshHeader) hooks_.refreshHeader();
        return;
    }
    if (purchase == Purchase::noSoul) return;  // Nothing is sold; the page stands again with its questions closed.
    // Every result other than done and noSoul lands here, so a new Purchase value would also be
    // reported as a maximum.
    tell(std::string(maximumNotices.at(static_cast<std::size_t>(good)).in(game_.language())), maximumPanel(good));
}

// Opens the notice from a 0 ms timer, not at once, since buy calls this while the question's
// answer callback is still running and emplace would destroy that dialog under it.
void StorePage::tell(std::string text, std::string panel) {
    asking_.reset();
    // Replacing the dialog from inside its own answer: the old one has already closed itself.
    stage_.scheduler().after(scope_, 0ms, [this, text = std::move(text), panel = std::move(panel)] {
        ConfirmDialog::Options options = saleOptions(text, game_.language(), panel);
        options.withCancel = false;
        dialog_.emplace(stage_, dialogs_, std::move(options), [this](bool) { game_.sounds.buttonAudio(); });
    });
}

}  // namespace fivefold
