/*
 * Answers the PvP calls: a player's record, an opponent to fight, a stored team for revenge, the
 * result of a battle and the ranking. All of them work on the accounts table, where a row holds
 * the record, the last team sent and a digest of the last report. sendPvpResult is the one that
 * writes; it checks the reported scores against the allowed changes and then updates both sides.
 * Teams are stored encoded and go out through currentTeam, which puts in the score and name of the
 * row.
 */
#include <vector>

#include "gameFunction/protocol/pvpTeam.h"
#include "server/calls.h"
#include "server/secrets.h"

namespace fivefold::server {
namespace {

constexpr long long largestCount = 10'000'000;
/// How many of the nearest teams in score an opponent is drawn from.
constexpr int nearestTeams = 10;
constexpr int rankingRows = 1000;

/// Score changes of one battle, as the game draws them.
constexpr int leastWinGain = 2, mostWinGain = 5;
constexpr int leastLossDrop = 3, mostLossDrop = 5;

struct PvpRow {
    ServerPvpRecord record;
    std::string name;
    // Nothing until the account has a stored team; such accounts are left out of the opponents and
    // the ranking.
    std::optional<std::string> team;
    std::optional<std::string> lastReport;
};

/// Any account with a PvP record: a player or a computer rival.
std::optional<PvpRow> pvpRow(ServerState& state, std::string_view id) {
    SQLite::Statement query(state.db,
                            "SELECT win, lose, score, lastLose, name, team, lastReport FROM accounts WHERE id = ?");
    query.bind(1, std::string(id));
    if (!query.executeStep()) return std::nullopt;
    PvpRow row{{query.getColumn(0).getInt(), query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                query.getColumn(3).getString()},
               query.getColumn(4).getString(),
               {},
               {}};
    if (!query.getColumn(5).isNull()) row.team = query.getColumn(5).getString();
    if (!query.getColumn(6).isNull()) row.lastReport = query.getColumn(6).getString();
    return row;
}

/// A stored team as it goes out: with the current score, and the name the player set on the server.
std::string currentTeam(const std::string& stored, int score, const std::string& name) {
    auto team = decodePvpTeam(stored);
    // A stored text that does not decode gives fail in place of a team.
    if (!team) return fail;
    team->score = score;
    // An empty name on the server leaves the one inside the team.
    if (!name.empty()) team->name = name;
    return encodePvpTeam(*team);
}

void writeRecord(ServerState& state, std::string_view id, const ServerPvpRecord& record) {
    SQLite::Statement update(state.db, "UPDATE accounts SET win = ?, lose = ?, score = ?, lastLose = ? WHERE id = ?");
    update.bind(1, record.win);
    update.bind(2, record.lose);
    update.bind(3, record.score);
    update.bind(4, record.lastLose);
    update.bind(5, std::string(id));
    update.exec();
}

bool scoreChangeFits(int before, long long after, bool won) {
    // From 100, a win must report 102 to 105.
    if (won) return after >= before + leastWinGain && after <= before + mostWinGain;
    // A loss takes 3 to 5 but stops at 0 on both bounds: from 100 it must report 95 to 97, from 4
    // it may report 0 or 1, and from 2 only 0.
    return after >= std::max(0, before - mostLossDrop) && after <= std::max(0, before - leastLossDrop);
}

}  // namespace

std::string refreshPvpInfo(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    const auto row = id ? pvpRow(state, *id) : std::nullopt;
    return row ? encodePvpRecord(row->record) : fail;
}

std::string getPvpOpponent(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    if (!id || !accountExists(state, *id)) return fail;
    const int score = pvpRow(state, *id)->record.score;
    // Orders by distance in score and then by id, so ties come out the same each time: for a score
    // of 50, teams at 47 and 53 are equally near. The player's own team is excluded.
    SQLite::Statement nearest(state.db,
                              "SELECT team, score, name FROM accounts WHERE team IS NOT NULL AND id != ? "
                              "ORDER BY abs(score - ?), id LIMIT ?");
    nearest.bind(1, std::string(*id));
    nearest.bind(2, score);
    nearest.bind(3, nearestTeams);
    std::vector<std::string> teams;
    while (nearest.executeStep()) {
        teams.push_back(currentTeam(nearest.getColumn(0).getString(), nearest.getColumn(1).getInt(),
                                    nearest.getColumn(2).getString()));
    }
    if (teams.empty()) return fail;
    // The draw goes through the state's random source, so a fixed seed can repeat it.
    return state.random.pick(teams);
}

// Here the id names the account whose team is returned, while in getPvpOpponent it names the one
// to leave out.
std::string getPvpRevenge(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    if (!id) return fail;
    const auto row = pvpRow(state, *id);
    if (!row || !row->team) return fail;
    return currentTeam(*row->team, row->record.score, row->name);
}

std::string sendPvpResult(ServerState& state, const Request& request) {
    const Form& form = request.form;
    const auto id = form.get("id");
    const auto enemyId = form.get("enemyId");
    const auto teamText = form.get("team");
    const auto win = wholeNumber(form.get("win"), 0, largestCount);
    const auto lose = wholeNumber(form.get("lose"), 0, largestCount);
    const auto score = wholeNumber(form.get("score"), 0, largestCount);
    const auto result = wholeNumber(form.get("result"), 0, 1);
    const auto enemyScore = wholeNumber(form.get("enemyScore"), 0, mostWinGain);
    const auto rev = wholeNumber(form.get("rev"), 0, 1);
    if (!id || !enemyId || !teamText || !win || !lose || !score || !result || !enemyScore || !rev) return fail;
    // The two ids must differ, because both rows are read, changed and written apart; with one row
    // the second write would undo the first.
    if (*id == *enemyId || !accountExists(state, *id)) return fail;

    // In both fields 0 is the yes: result 0 is a win for the sender, rev 0 a revenge battle.
    const bool won = *result == 0;
    const bool revenge = *rev == 0;
    // The opponent loses 3 to 5 when beaten and gains 2 to 5 when winning.
    if (*enemyScore < (won ? leastLossDrop : leastWinGain)) return fail;
    auto team = decodePvpTeam(*teamText);
    auto me = pvpRow(state, *id);
    auto enemy = pvpRow(state, *enemyId);
    // The team must carry the sender's own id, so nobody stores another account's team as theirs.
    // The opponent only needs a row.
    if (!team || team->id != *id || !enemy) return fail;

    const std::string digest = sha256Hex(request.body);
    // Must come before the score check. After a win from 100 to 103 the stored score is 103, so
    // the same report sent again would need 105 to 108 and be refused instead of answered with ok.
    if (me->lastReport && sameSecret(*me->lastReport, digest)) return "ok";  // A repeat counts once.
    if (!scoreChangeFits(me->record.score, *score, won)) return fail;

    ServerPvpRecord& mine = me->record;
    ServerPvpRecord& theirs = enemy->record;
    mine.score = static_cast<int>(*score);
    if (won) {
        ++mine.win;
        ++theirs.lose;
        // The opponent's score stops at 0 as well, so a drop of 5 from 3 leaves 0.
        theirs.score = std::max(0, theirs.score - static_cast<int>(*enemyScore));
        // The loser's row remembers who won, on either side of the battle.
        theirs.lastLose = std::string(*id);
        // A won revenge settles the defeat only if this opponent is still the last one the sender
        // lost to; a later defeat by someone else stays.
        if (revenge && mine.lastLose == *enemyId) mine.lastLose.clear();
    } else {
        ++mine.lose;
        ++theirs.win;
        theirs.score += static_cast<int>(*enemyScore);
        mine.lastLose = std::string(*enemyId);
    }
    team->score = mine.score;
    writeRecord(state, *id, mine);
    writeRecord(state, *enemyId, theirs);
    // The digest is kept with the team for the repeat check above. Only the latest report is
    // remembered, so an older one is judged by its score like a new one.
    SQLite::Statement keep(state.db, "UPDATE accounts SET team = ?, lastReport = ? WHERE id = ?");
    keep.bind(1, encodePvpTeam(*team));
    keep.bind(2, digest);
    keep.bind(3, std::string(*id));
    keep.exec();
    return "ok";
}

std::string getPvpRanking(ServerState& state, const Request&) {
    // Highest score first, with the id settling ties, and at most rankingRows teams.
    SQLite::Statement best(state.db,
                           "SELECT team, score, name FROM accounts WHERE team IS NOT NULL "
                           "ORDER BY score DESC, id LIMIT ?");
    best.bind(1, rankingRows);
    std::vector<std::string> rows;
    while (best.executeStep()) {
        rows.push_back(
            currentTeam(best.getColumn(0).getString(), best.getColumn(1).getInt(), best.getColumn(2).getString()));
    }
    return encodeRanking(rows);
}

}  // namespace fivefold::server
