// A seeded random sequence of the menu's operations, each checked against a ledger: every card, item, possession
// and coin that appears or goes must be one the operation's answer accounts for, and a refusal changes nothing.

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>

#include "gameFunction/menu/battleLaunch.h"
#include "gameFunction/menu/boxActions.h"
#include "gameFunction/menu/capsuleDraw.h"
#include "gameFunction/menu/equipping.h"
#include "gameFunction/menu/mailTaking.h"
#include "gameFunction/menu/store.h"
#include "gameFunction/menu/strengthening.h"
#include "gameFunction/menu/teamEditing.h"
#include "gameFunction/player/ownedLists.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

using test::aMoment;

/// Everything the player holds that an operation may make or lose. Worn possessions count as possessions.
struct Ledger {
    // Wider than the record's own counts, and signed, so that booking by addition and subtraction
    // needs no care about the range.
    long long mat1 = 0, mat2 = 0, mat3 = 0;
    // Kept apart from the balances because the two do not always move together: a sale raises
    // balance and earned total, a reward only the balance.
    long long mat1Earned = 0, mat1Spent = 0, mat2Earned = 0, mat2Spent = 0;
    long long cards = 0, items = 0, possessions = 0;

    // Lets a single assertion at the end of each step compare all the fields.
    bool operator==(const Ledger&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it for failure messages, which
// would otherwise show raw bytes.
void PrintTo(const Ledger& l, std::ostream* out) {
    *out << "mat " << l.mat1 << "/" << l.mat2 << "/" << l.mat3 << ", earned and spent " << l.mat1Earned << "/"
         << l.mat1Spent << " " << l.mat2Earned << "/" << l.mat2Spent << ", cards " << l.cards << ", items " << l.items
         << ", possessions " << l.possessions;
}

Ledger ledgerOf(const Player& player) {
    // A possession leaves `myCsp` when it is equipped, so it is counted on the card instead. Five
    // in the list and none worn make 5; after equipping, 4 and 1 still make 5. Equipping over a
    // worn one gives 3 and 1, so the loss of the discarded one shows.
    const auto worn = std::ranges::count_if(player.myCards, [](const auto& card) { return card.csp.has_value(); });
    // Filled by position: the values have to keep the order of the fields in `Ledger`, as a
    // swapped pair would still compile.
    return {player.mat1,
            player.mat2,
            player.mat3,
            player.mat1Cal.all,
            player.mat1Cal.cost,
            player.mat2Cal.all,
            player.mat2Cal.cost,
            std::ssize(player.myCards),
            std::ssize(player.myStuff),
            std::ssize(player.myCsp) + worn};
}

template <class List>
bool uniquePosIds(const List& list) {
    // `insert` reports false for a value already in the set, which ends the search at the first
    // duplicate. An empty list passes.
    std::set<int> seen;
    return std::ranges::all_of(list, [&](const auto& entry) { return seen.insert(entry.posId).second; });
}

bool teamsHoldNoCardTwice(const Player& player) {
    return std::ranges::all_of(player.team, [](const auto& entry) {
        // A fresh set for each team: one card may stand in several teams, but not twice in the
        // same one. The empty slot, -1, may repeat.
        std::set<int> seen;
        return std::ranges::all_of(entry.second, [&](int posId) { return posId == -1 || seen.insert(posId).second; });
    });
}

constexpr std::array rewardKeys = {"mat1",  "mat2", "mat3", "mat16", "mat15", "mat4", "mat8", "mat14",
                                   "mat31", "csp1", "csp4", "c1",    "c21",   "x9",   "0"};
/// Books what a reward brought.
void credit(Ledger& ledger, const std::string& key, int count, RewardBox box) {
    // The box named in the answer decides what is booked, not the key, so a refused reward leaves
    // the ledger as it was.
    switch (box) {
        // The conditional yields the balance itself, not a copy, so the sum goes into the chosen
        // field. The earned totals stay, since a reward does not count as earned.
        case RewardBox::currency:
            (key == "mat1" ? ledger.mat1 : key == "mat2" ? ledger.mat2 : ledger.mat3) += count;
            break;
        case RewardBox::items: ledger.items += count; break;
        case RewardBox::possessions: ledger.possessions += count; break;
        case RewardBox::cards: ledger.cards += count; break;
        case RewardBox::none: break;
    }
}

// The numbers appear in the failure messages and as keys of `done`. A new operation goes before
// `opCount` and needs a case in `step`; without one it would never be marked as done and the final
// check would fail.
enum Op {
    buy,
    draw,
    use,
    sellStuff,
    sellCsp,
    sellCards,
    compose,
    equip,
    offMat2,
    offSoul,
    str,
    reward,
    launch,
    team,
    mail,
    opCount
};

// Built on the plain record and not on the test fixture, so that one test can make a new account
// for each seed.
struct LedgerRun : test::MenuRecord {
    explicit LedgerRun(std::uint64_t seed) : random(seed) {}

    /// A `posId` of the list, or now and then one that names nothing.
    template <class List>
    int pick(const List& list) {
        // About one pick in ten is a bare number from 0 to 200. It may still hit a real entry by
        // chance, so callers look the result up instead of taking it for a miss.
        if (list.empty() || random.between(1, 10) == 1) return random.between(0, 200);
        return random.pick(list).posId;
    }

    void step();

    /// Sells an entry of `list` by `sell`; on a sale books one entry less and its price paid and earned.
    template <class List, class Sell>
    bool sold(List& list, Sell sell, long long& entries, long long& currency, long long& earned) {
        const int posId = pick(list);
        const auto found = std::ranges::find(list, posId, &List::value_type::posId);
        // Read before the sale, which removes the entry and makes `found` unusable. A missing
        // entry gets price 0.
        const int price = found == list.end() ? 0 : found->sell;
        // Leaves before anything is booked, so after a refused sale the ledger must still match
        // the old holdings.
        if (sell(player, posId) != BoxAction::done) return false;
        entries -= 1;
        currency += price;
        earned += price;
        return true;
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            step();
            ASSERT_TRUE(uniquePosIds(player.myCards) && uniquePosIds(player.myStuff) && uniquePosIds(player.myCsp));
            ASSERT_TRUE(teamsHoldNoCardTwice(player));
            // Stamina is not in the ledger, so its lower bound is checked on its own.
            ASSERT_GE(player.stamina, 0);
            // A fatal assertion inside `step` returns only from `step`. Without this check the run
            // would go on with a broken record.
            if (testing::Test::HasFatalFailure()) return;
        }
    }

    SeededRandom random;
    std::map<int, int> done;  ///< Operations that went through, by kind.
    // Kept for the whole run, so later steps also meet mails that were already taken.
    MailBox mails;
    int nextMail = 1;
};

void LedgerRun::step() {
    // A full copy, so that a refusal is caught even if it alters something the ledger does not
    // follow.
    const Player before = player;
    // Starts as the present holdings; each case below books only what its operation's answer
    // reports.
    Ledger expected = ledgerOf(player);
    const int op = random.between(0, opCount - 1);
    bool changed = false;
    switch (op) {
        case buy: {
            const auto good = static_cast<StoreGood>(random.between(0, 4));
            // The comparison is made before the assignment, so `changed` tells whether the
            // purchase went through, and the soul is booked only then. The other cases use the
            // same form.
            if ((changed = buyStoreGood(player, good, aMoment, gameSet) == Purchase::done)) expected.mat3 -= 1;
            break;
        }
        case draw: {
            if ((changed =
                     drawCapsule(player, {}, random, catalogue, gameSet).outcome == CapsuleDraw::Outcome::drawn)) {
                expected.mat3 -= capsulePrice;
                expected.cards += 1;
            }
            break;
        }
        case use: {
            // Whatever the item does for the player, the ledger must see exactly one item less and
            // no other difference.
            if ((changed = useItem(player, pick(player.myStuff), aMoment, gameSet) == BoxAction::done)) {
                expected.items -= 1;
            }
            break;
        }
        case sellStuff: {
            // Items sell for mat1 and possessions, in the next case, for mat2. Both add the price
            // to the balance and to the earned total.
            changed = sold(player.myStuff, sellItem, expected.items, expected.mat1, expected.mat1Earned);
            break;
        }
        case sellCsp: {
            changed = sold(player.myCsp, sellPossession, expected.possessions, expected.mat2, expected.mat2Earned);
            break;
        }
        case sellCards: {
            const int posId = pick(player.myCards);
            const auto found = findCards(player, posId);
            // Looked up before the sale, because afterwards the card is gone, and with it the
            // possession it wore.
            const bool worn = found && player.myCards[*found].csp;
            if ((changed = sellCard(player, posId, catalogue) == BoxAction::done)) {
                expected.cards -= 1;
                // Selling a card pays with one item instead of a currency.
                expected.items += 1;
                expected.possessions -= worn ? 1 : 0;
            }
            break;
        }
        case compose: {
            const int posId = pick(player.myCsp);
            const auto found = findCsp(player, posId);
            // Read first, as composing uses up the fragments. With a need of 3 the total changes
            // by 1 - 3 = -2.
            const int need = found ? player.myCsp[*found].need : 0;
            if ((changed = composePossession(player, posId, catalogue).result == BoxAction::done)) {
                expected.possessions += 1 - need;
            }
            break;
        }
        case equip: {
            const auto result = equipPossession(player, pick(player.myCards), pick(player.myCsp));
            // Moving a possession from the list to a card keeps the total. Only a discarded one is
            // a loss.
            if ((changed = result.result == Equipping::done)) expected.possessions -= result.discarded ? 1 : 0;
            break;
        }
        case offMat2: {
            if ((changed = takeOffForMat2(player, pick(player.myCards), catalogue) == Equipping::done)) {
                // The possession returns from the card to the list, so its total stays and only
                // the price is booked, in the balance and in the spent total.
                expected.mat2 -= takeOffPrice;
                expected.mat2Spent += takeOffPrice;
            }
            break;
        }
        case offSoul: {
            if ((changed = takeOffForSoul(player, pick(player.myCards), catalogue) == Equipping::done)) {
                expected.mat3 -= 1;
            }
            break;
        }
        case str: {
            std::vector<int> items;
            // Up to six picks, which may repeat or name nothing, so that refused plans come up as
            // well: five items are the most a plan allows.
            for (int n = random.between(0, 6); n > 0; --n) items.push_back(pick(player.myStuff));
            const auto plan = planStrengthening(player, catalogue, gameSet, pick(player.myCards), items);
            // The plan is handed over whatever its verdict, so `strengthen` itself has to turn
            // down one that is not ready.
            if ((changed = strengthen(player, catalogue, gameSet, plan))) {
                expected.mat1 -= plan.cost;
                expected.mat1Spent += plan.cost;
                expected.items -= std::ssize(plan.items);
            }
            // Planning and a refused strengthening leave the record alone; the picker marks do not count.
            break;
        }
        case reward: {
            const std::string key = random.pick(rewardKeys);
            const bool currency = key == "mat1" || key == "mat2" || key == "mat3";
            // Counts of 0 and -1 are drawn on purpose. If the answer is `none`, the record has to
            // be unchanged.
            const int count = random.between(-1, currency ? 3000 : 2);
            const auto received = receiveReward(player, {key, count}, catalogue, gameSet);
            changed = received.box != RewardBox::none;
            credit(expected, key, count, received.box);
            if (changed && received.box != RewardBox::currency) {
                // Everything granted other than currency must come with its own `posId`.
                EXPECT_EQ(std::ssize(received.posIds), count);
            }
            break;
        }
        case launch: {
            // Nothing is booked: a launched battle must leave every value of the ledger alone.
            changed = launchBattle(player, random.between(0, 3), "m01", aMoment, gameSet) == LaunchCheck::ready;
            break;
        }
        case team: {
            // A team has five slots, 0 to 4, so 5 and 6 try places beyond its end.
            const int slot = random.between(0, 6);
            // One chance in three for each kind of edit: 1/3 places, and half of the remaining 2/3
            // goes to swapping and half to removing.
            auto edit = random.between(0, 2) == 0   ? startPlacing(player, pick(player.myCards))
                        : random.between(0, 1) == 0 ? startSwapping(player, slot)
                                                    : startRemoving(player);
            // In a quarter of the steps the team is switched between starting the edit and
            // touching a slot.
            if (random.between(0, 3) == 0) setCurrentTeam(player, random.between(0, 6));
            changed = touchSlot(player, edit, random.between(0, 6)) == TeamTouch::changed ||
                      player.currentteam != before.currentteam;
            break;
        }
        case mail: {
            MailEntry entry;
            entry.id = nextMail++;
            entry.objNo = random.pick(rewardKeys);
            entry.objNum = random.between(0, 2);
            mails.mail.push_back(entry);
            // `nextMail` is already one past the newest id, so the highest value drawn names no
            // mail.
            const auto mailId = random.between(1, nextMail);
            const auto open = std::ranges::find(mails.mail, mailId, &MailEntry::id);
            // Copied before the taking, which sets the `take` mark. An unknown id leaves a default
            // entry.
            const MailEntry shown = open == mails.mail.end() ? MailEntry{} : *open;
            const auto taken = takeMailReward(player, mails, mailId, catalogue, gameSet);
            // A mail without a reward counts too, since it is still marked and its id noted in the
            // record.
            changed = taken.result == MailTake::taken || taken.result == MailTake::nothingToTake;
            if (taken.result == MailTake::alreadyTaken) {
                EXPECT_TRUE(shown.take);
            }
            credit(expected, shown.objNo, shown.objNum, taken.received.box);
            break;
        }
        default: break;
    }
    if (changed) ++done[op];
    // Team and mail steps are left out of the whole-record comparison, but the ledger check below
    // and the team check in `run` still cover them.
    if (!changed && op != team && op != mail) {
        ASSERT_EQ(player, before) << "operation " << op << " refused but changed the record";
    }
    // Checked after refusals as well as successes, so a gain or loss is tied to the very operation
    // that caused it.
    ASSERT_EQ(ledgerOf(player), expected) << "operation " << op;
}

TEST(MenuLedgerTest, NoSequenceOfOperationsMakesOrLosesWhatTheRulesDoNotAccountFor) {
    std::map<int, int> done;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        LedgerRun run(seed);
        // Set directly, without touching the earned and spent totals. That is harmless, as each
        // step starts its ledger from the record as it stands.
        run.player.mat1 = 20000;
        run.player.mat2 = 2000;
        run.player.mat3 = 30;
        run.run(1500);
        // `run` returns normally after a fatal failure, so the test has to stop by itself.
        if (testing::Test::HasFatalFailure()) return;
        // Added up over the five seeds, so an operation needs to succeed in only one of the runs.
        for (const auto& [op, times] : run.done) done[op] += times;
    }
    // Without this, an operation that was refused every time would pass every check above
    // unnoticed.
    for (int op = 0; op < opCount; ++op) EXPECT_GT(done[op], 0) << "operation " << op << " never went through";
}

}  // namespace
}  // namespace fivefold
