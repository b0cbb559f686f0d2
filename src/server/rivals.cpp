/*
 * Turns the content's card numbers into opponent rows of the accounts table. seedRivals resolves
 * the numbers to cards, sorts them by strength, then counts an index up to the configured total.
 * That index fixes the score band and the score, and the band drives player level, card levels and
 * team size, with small random variations on top. The insert names no password digest.
 */
#include "server/rivals.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gameFunction/protocol/pvpTeam.h"
#include "server/secrets.h"

namespace fivefold::server {
namespace {

struct Band {
    int low, high;
};
/// The score bands of the PvP prizes.
constexpr std::array<Band, 9> bands{
    {{0, 50}, {51, 150}, {151, 250}, {251, 500}, {501, 700}, {701, 900}, {901, 1200}, {1201, 1500}, {1501, 2000}}};

constexpr int highestCardLevel = 40;
constexpr int highestPlayerLevel = 50;

int strength(const CardBase& card) {
    return card.bVitality + card.bPower + card.bAgility;
}

PvpCard ownedCard(const CardBase& base, int lv, int posId) {
    PvpCard card;
    card.id = base.id;
    card.bVitality = base.bVitality;
    card.bPower = base.bPower;
    card.bAgility = base.bAgility;
    card.lv = lv;
    card.maxLv = lv <= 20 ? 20 : highestCardLevel;
    card.posId = posId;
    card.maxExp = cardLevelExperience(base.racetype, lv);
    card.nextLvExp = card.maxExp;
    return card;
}

std::string rivalName(const RivalPlan& plan, int index) {
    if (plan.adjectives.empty() || plan.nouns.empty()) return "Rival " + std::to_string(index + 1);
    const auto a = static_cast<std::size_t>(index) % plan.adjectives.size();
    // The noun advances once the adjectives have gone round: with 3 adjectives and 2 nouns, index
    // 4 takes adjective 1 and noun 1, and names repeat from index 6.
    const auto n = static_cast<std::size_t>(index) / plan.adjectives.size() % plan.nouns.size();
    return plan.adjectives[a] + " " + plan.nouns[n];
}

}  // namespace

long long cardLevelExperience(int racetype, int lv) {
    static constexpr std::array<double, 3> base{3000000, 4500000, 7000000};
    const double b = base[static_cast<std::size_t>(std::clamp(racetype, 0, 2))];
    // Cumulative experience grows with the square of the level and reaches b at level 38.
    // Returning the difference of two rounded totals keeps rounding errors from adding up: class 0
    // at level 2 gives 8311 - 2078 = 6233.
    const auto total = [b](int level) { return static_cast<long long>(std::ceil(b * level * level / (38.0 * 38.0))); };
    return total(lv) - total(lv - 1);
}

int seedRivals(SQLite::Database& db, const Content& content, Random& random) {
    std::vector<const CardBase*> cards;
    for (const int number : content.rivals.cards) {
        if (const auto card = content.cards.find(number); card != content.cards.end()) cards.push_back(&card->second);
    }
    if (cards.empty()) return 0;
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return strength(*a) < strength(*b); });

    const int count = content.rivals.count;
    SQLite::Statement insert(db, "INSERT INTO accounts (id, name, win, lose, score, team) VALUES (?, ?, ?, ?, ?, ?)");
    for (int index = 0; index < count; ++index) {
        const auto bandIndex = static_cast<std::size_t>(index * static_cast<int>(bands.size()) / count);
        // Both bounds round up, to match the rounding down in bandIndex. With 20 rivals, index 5
        // falls in band 2, which runs from first = 5 up to but not including next = 7.
        const int first =
            (static_cast<int>(bandIndex) * count + static_cast<int>(bands.size()) - 1) / static_cast<int>(bands.size());
        const int next = (static_cast<int>(bandIndex + 1) * count + static_cast<int>(bands.size()) - 1) /
                         static_cast<int>(bands.size());
        const int inBand = index - first;
        const Band band = bands[bandIndex];
        const int band0 = static_cast<int>(bandIndex);

        PvpTeam team;
        team.id = secureText(12, upperAndDigits);
        team.name = rivalName(content.rivals, index);
        // Spreads scores from the band's low to its high end: the two rivals of band 2 in that
        // example get 151 and 250. The max keeps a band with a single rival from dividing by zero.
        team.score = band.low + (band.high - band.low) * inBand / std::max(1, next - first - 1);
        team.lv = std::min(highestPlayerLevel, 1 + band0 * 5 + random.between(0, 4));
        const int size = band0 == 0 ? 1 + inBand % 2 : std::min(5, 1 + band0 / 2 + inBand % 2);
        for (int slot = 0; slot < size; ++slot) {
            // The first rival is the weakest card at level 1, for a player fresh from the tutorial.
            const bool weakest = index == 0;
            const CardBase& base = weakest ? *cards.front() : *random.pick(cards);
            const int lv = weakest ? 1 : std::min(highestCardLevel, 1 + band0 * 4 + random.between(0, 3));
            team.team[static_cast<std::size_t>(slot)] = ownedCard(base, lv, slot + 1);
        }
        insert.bind(1, team.id);
        insert.bind(2, team.name);
        insert.bind(3, team.score / 4 + random.between(0, 5));
        insert.bind(4, random.between(0, 10));
        insert.bind(5, team.score);
        insert.bind(6, encodePvpTeam(team));
        insert.exec();
        // SQLite takes new bindings only on a reset statement, so this must come before the next
        // pass.
        insert.reset();
    }
    return count;
}

}  // namespace fivefold::server
