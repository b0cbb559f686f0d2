/*
 * Runs the PvP lobby: the ranking, the team choice with Battle and Revenge, the opponent found and
 * the start of the match. Server answers come back through callbacks, and two counters guard them:
 * shownAs_ drops those asked for before the lobby was last closed, and the search's own number
 * tells it which request an answer belongs to. An accepted opponent is shown, and its start button
 * leads to startPvp, which yields either a match or the reason for refusing one. A match closes
 * the lobby before it is handed on; a refusal leaves the views as they are.
 */
#include "gameScene/pvp/pvpLobbyViews.h"

#include "engine/display/assets.h"
#include "engine/stage/stage.h"
#include "gameFunction/menu/teamEditing.h"
#include "gameFunction/pvp/opponentTeam.h"
#include "gameFunction/pvp/pvpPrizes.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

constexpr Point battleAt{380, 966};  // Where the team choice's "Fight" stands, below its arrows.
constexpr Point revengeAt{196, 966};

constexpr Words noneFoundWords{"找不到對手,請稍後再試。", "找不到对手,请稍后再试。",
                               "No opponent was found. Please try again later."};
constexpr Words noOpponentCardWords{"這位對手的隊伍無法出戰。", "这位对手的队伍无法出战。",
                                    "This opponent's team cannot fight."};
constexpr Words noOwnCardWords{"你的隊伍沒有可以出戰的卡片。", "你的队伍没有可以出战的卡片。",
                               "Your team has no card to fight with."};

}  // namespace

// The callbacks given to the views capture `this` and read services_, hooks_ and the other views
// when they are called, so this object must stay at its address while the views live.
PvpLobbyViews::PvpLobbyViews(Services services, Hooks hooks)
    : services_(services),
      hooks_(std::move(hooks)),
      calls_(services.link),
      search_(services.player.id),
      rewards_(services.stage, services.page, services.fonts, [this] { return services_.player.language; }),
      ranking_(services.stage, services.page, services.catalogue, services.fonts, services.player.id,
               {.closed =
                    [this] {
                        if (hooks_.backToDialog) hooks_.backToDialog();
                    },
                .gift = [this] { rewards_.show(); }}),
      chooser_(services.stage, services.page, services.catalogue, services.player, languageOf(services.player),
               &services.fonts),
      opponentView_(services.stage, services.fonts, services.page,
                    {.start = [this] { start(); }, .refresh = [this] { ask(false); }, .closed = {}}) {
    chooser_.clicked = services.buttonSound;
    Assets& assets = services.stage.assets();
    buttons_ = services.page.add(std::make_shared<Group>());
    // Battle and Revenge differ in picture, place and the flag they pass to ask; the flag is
    // captured by value because the lambda outlives this call.
    auto button = [&](const char* file, const char* pressed, const char* id, Point at, bool revenge) {
        auto made = buttons_->add(
            makeButton(assets, downloaded(file), downloaded(pressed), id, [this, revenge](const TouchEvent& e) {
                if (e.phase == TouchPhase::ended) ask(revenge);
                return true;
            }));
        made->setPosition(at);
        return made;
    };
    battle_ = button("pvp/menu/battle.png", "pvp/menu/battlep.png", "0", battleAt, false);
    revenge_ = button("pvp/menu/reve.png", "pvp/menu/revep.png", "1", revengeAt, true);
    // Added after the Revenge button and at the same spot, so it lies over it. showTeams sets its
    // alpha to 1 when no revenge is open.
    revengeBlocker_ = buttons_->add(assets.picture(downloaded("pvp/menu/reven.png")));
    revengeBlocker_->setPosition(revengeAt);
    revengeBlocker_->onTouch = [](const TouchEvent&) { return true; };
    buttons_->visible = false;
}

void PvpLobbyViews::showRanking() {
    // The counter is copied into the callback when the call goes out. If it was 4 then and hideAll
    // has made it 5, the answer is dropped, be it rows or a failure.
    calls_.ranking(services_.catalogue, [this, asked = shownAs_](std::optional<std::vector<PvpTeam>> rows) {
        if (asked != shownAs_) return;  // The lobby was closed while the ranking came.
        if (!rows) return failed();
        ranking_.showRanking(std::move(*rows));
    });
}

void PvpLobbyViews::showTeams() {
    Player& player = services_.player;
    // Comes before revengeOpen looks at the player below.
    givePvpRecord(player);
    chooser_.open([](int) { return false; },
                  [this] {
                      hideAll();
                      if (hooks_.backToDialog) hooks_.backToDialog();
                  });
    chooser_.fightButton()->visible = false;  // Battle and Revenge stand in its place.
    revengeBlocker_->alpha = revengeOpen(player) ? 0 : 1;
    buttons_->visible = true;
    // The chooser was opened just before, so the buttons are raised to stand over it.
    buttons_->toFront();
}

void PvpLobbyViews::hideAll() {
    // Closing the views alone would not do: an answer still on its way would open one of them
    // again.
    ++shownAs_;
    ranking_.hide();
    rewards_.hide();
    chooser_.close();
    buttons_->visible = false;
    opponentView_.hide();
}

// The team shown in the chooser becomes the current one before the request goes out, even if the
// revenge is then refused. A closed revenge ends here before the search hands out a number, so it
// leaves the search untouched.
void PvpLobbyViews::ask(bool revenge) {
    Player& player = services_.player;
    if (chooser_.isOpen()) setCurrentTeam(player, chooser_.shownTeam());
    if (revenge && !revengeOpen(player)) return;
    const int number = search_.ask(revenge);
    calls_.opponent(player, revenge, [this, number, asked = shownAs_](const std::optional<std::string>& text) {
        if (asked == shownAs_) answered(number, text);  // Unless the lobby was closed meanwhile.
    });
}

void PvpLobbyViews::answered(int number, const std::optional<std::string>& text) {
    // No text means the call itself failed, and the search is not told; what a text holds is for
    // the search to judge.
    if (!text) return failed();
    const Language language = languageOf(services_.player);
    switch (search_.answered(number, *text, services_.catalogue)) {
        case OpponentSearch::Answer::stale: return;
        // The repeat is an ordinary search even if the answer belonged to a revenge, and it goes
        // through ask, so it gets a new number of its own.
        case OpponentSearch::Answer::askAgain: return ask(false);
        case OpponentSearch::Answer::noneFound: return notice(std::string(noneFoundWords.in(language)));
        case OpponentSearch::Answer::noUsableCard: return notice(std::string(noOpponentCardWords.in(language)));
        case OpponentSearch::Answer::opponent: break;
    }
    // Reached through the `opponent` case alone; the other cases return above, so the search holds
    // an opponent to dereference here.
    opponentView_.show(*search_.opponent(), search_.revenge());
}

void PvpLobbyViews::failed() {
    if (hooks_.connectionError) hooks_.connectionError();
}

void PvpLobbyViews::start() {
    Player& player = services_.player;
    // The arrows may have changed the team since the search, so the one shown now is taken before
    // startPvp reads the player.
    if (chooser_.isOpen()) setCurrentTeam(player, chooser_.shownTeam());
    auto started = startPvp(player, search_, services_.catalogue, services_.gameSet, services_.clock.now());
    const Language language = languageOf(player);
    if (auto* match = std::get_if<PvpMatch>(&started)) {
        // The views are closed first, which also makes answers still under way stale before the
        // match takes over. The match lives in the local `started`, so closing them does not touch
        // it.
        hideAll();
        if (hooks_.startMatch) hooks_.startMatch(std::move(*match));
        return;
    }
    switch (std::get<PvpRefusal>(started)) {
        case PvpRefusal::noStamina:
            // Lack of stamina goes to a hook of its own; the other two refusals are told in a
            // notice here.
            if (hooks_.noStamina) hooks_.noStamina();
            return;
        case PvpRefusal::noOpponent: return notice(std::string(noOpponentCardWords.in(language)));
        case PvpRefusal::noOwnCard: return notice(std::string(noOwnCardWords.in(language)));
    }
}

void PvpLobbyViews::notice(std::string text) {
    // One notice at a time: the old dialog is gone before the new one is built.
    notice_.reset();
    notice_.emplace(services_.stage, services_.page, noticeOptions(std::move(text), languageOf(services_.player)),
                    [](bool) {});
}

}  // namespace fivefold
