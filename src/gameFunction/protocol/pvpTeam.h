#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fivefold {

/// The fields of an owned card that another player's game reads to field it.
struct PvpCard {
    std::string id;  ///< "c12"
    int bVitality = 0, bPower = 0, bAgility = 0;
    int lv = 1, maxLv = 1, posId = 1;
    std::int64_t expValue = 0, maxExp = 0, nextLvExp = 0;
    int hpPlus = 0, powPlus = 0, vitPlus = 0, agiPlus = 0, atkPlus = 0, avoidPlus = 0, critPlus = 0, hitPlus = 0;
    std::optional<std::string> csp;  ///< The equipped possession, "csp5".
    /// Of the player's own card: its whole owned entry as JSON, sent with the fields above laid over it. Read
    /// cards leave it empty.
    std::string entry;

    bool operator==(const PvpCard&) const = default;
};

/// A team as it travels to and from the server: `{"info": {...}}`.
struct PvpTeam {
    static constexpr std::size_t slots = 5;
    static constexpr std::size_t longestName = 32;  ///< In characters.

    std::string id;    ///< The account id.
    std::string name;  ///< The player's name.
    int lv = 1;
    int score = 0;
    /// Team order; an empty position is nothing. `head` is the id of the first card.
    std::array<std::optional<PvpCard>, slots> team;
    /// Positions of an upload whose card the player no longer owns: written as null, neither a card nor -1.
    std::array<bool, slots> missing{};

    std::string head() const;
    bool operator==(const PvpTeam&) const = default;
};

/// The server's PvP record of a player, the authority over the record's `pvp`.
struct ServerPvpRecord {
    int win = 0, lose = 0, score = 0;
    std::string lastLose;  ///< Who last beat this player; empty when nobody.

    bool operator==(const ServerPvpRecord&) const = default;
};

/// Whether a card id names a card of the catalogue; an empty one takes every well-formed id.
using CardKnown = std::function<bool(std::string_view cardId)>;

/// Nothing unless the text is a team record with an account id, a name, a level, a score and five positions or
/// fewer. A position whose card is unknown, malformed or out of range (level from 1 to its cap, VIT above 0, no
/// negative number) is empty; a name longer than `longestName` is cut. Other players' uploads pass here alone.
std::optional<PvpTeam> decodePvpTeam(std::string_view text, const CardKnown& known = {});
std::string encodePvpTeam(const PvpTeam& team);

std::optional<ServerPvpRecord> decodePvpRecord(std::string_view text);

/// The refresh answer as the game takes it: a count or score that the server left out stays absent.
struct PvpRefreshAnswer {
    std::optional<int> win, lose, score;
    std::string lastLose;
};
std::optional<PvpRefreshAnswer> decodePvpRefresh(std::string_view text);
std::string encodePvpRecord(const ServerPvpRecord& record);

/// The ranking answer: a JSON array of team record texts, best first. Nothing unless it is such an array. Every row
/// keeps its place: of a row that is not a whole team record, what can be read is kept and the rest left empty.
std::optional<std::vector<PvpTeam>> decodeRanking(std::string_view text, const CardKnown& known = {});
std::string encodeRanking(const std::vector<std::string>& teamTexts);

/// Account ids, as the server issues them: 1 to 40 ASCII letters, digits or "-".
bool validAccountId(std::string_view id);

}  // namespace fivefold
