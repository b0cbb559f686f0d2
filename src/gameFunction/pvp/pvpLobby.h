#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/clock.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/fighter.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"
#include "gameFunction/protocol/pvpTeam.h"

namespace fivefold {

/// The lobby's refresh: the server's PvP record replaces the record's, counts, score and last winner together.
/// A malformed answer changes nothing and answers false.
bool takePvpRecord(Player& player, std::string_view answer);
/// The team choice opens: a player without a PvP record gets an empty one, whose last winner is nobody.
void givePvpRecord(Player& player);
/// Whether the revenge button is open: the record names the last player who won against this one.
bool revengeOpen(const Player& player);

/// The opponent fetches of the lobby. Only the newest request counts. The player's own team is never an
/// opponent: such an answer asks for a random opponent again, up to three times, and then nobody is found.
class OpponentSearch {
public:
    /// `noUsableCard`: a team whose every position is empty or unknown, refused before it is shown.
    enum class Answer { stale, opponent, askAgain, noneFound, noUsableCard };
    static constexpr int ownAnswersAllowed = 3;

    explicit OpponentSearch(std::string accountId) : accountId_(std::move(accountId)) {}

    /// A fetch from the chooser's buttons or the refresh button: a random opponent, or the last winner.
    int ask(bool revenge);
    /// The answer text of request `number`. After `askAgain` the caller fetches a random opponent (`ask(false)`).
    Answer answered(int number, std::string_view text, const Catalogue& catalogue);

    /// The opponent on view, and whether it is a revenge match.
    const std::optional<PvpTeam>& opponent() const { return opponent_; }
    bool revenge() const { return revenge_; }

private:
    std::string accountId_;
    int newest_ = 0;
    int ownAnswers_ = 0;
    bool revenge_ = false;
    bool retrying_ = false;
    std::optional<PvpTeam> opponent_;
};

/// A match as the start button fixes it: whom it is against, whether it is a revenge, both teams.
struct PvpMatch {
    std::string opponentId;
    bool revenge = false;
    std::vector<Fighter> mine, theirs;
};
enum class PvpRefusal { noStamina, noOpponent, noOwnCard };
inline constexpr int pvpStamina = 8;

/// The start button: with stamina, an opponent (the search shows only one with a usable card) and a battle team
/// that has a card, builds both teams and spends the stamina; otherwise spends nothing and says why.
std::variant<PvpMatch, PvpRefusal> startPvp(Player& player, const OpponentSearch& search, const Catalogue& catalogue,
                                            const GameSet& gameSet, UnixTime now);

}  // namespace fivefold
