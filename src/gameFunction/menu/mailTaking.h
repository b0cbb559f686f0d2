#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Which box a reward lands in, so that the screen shows it there at once.
enum class RewardBox { none, currency, items, possessions, cards };

struct Received {
    RewardBox box = RewardBox::none;
    std::vector<int> posIds;  ///< The new entries, in the order they were added.

    bool operator==(const Received&) const = default;
};

/// Grants `count` of `objNo`: "mat1" to "mat3" add to that currency (its counters untouched), another "ma" key
/// adds items, "cs" possessions and "c" cards, whatever the box sizes. Nothing, and no change, for "0", a count
/// below 1 or a key the catalogue lacks.
Received receiveReward(Player& player, std::string_view objNo, int count, const Catalogue& catalogue,
                       const GameSet& gameSet);

/// A mail entry of the mail box, as far as taking and deleting need it.
template <class Mail>
concept MailWithReward = requires(Mail mail) {
    { mail.id } -> std::convertible_to<int>;
    { mail.take } -> std::convertible_to<bool>;
    { mail.objNo } -> std::convertible_to<std::string>;
    { mail.objNum } -> std::convertible_to<int>;
};

enum class MailTake { taken, alreadyTaken, nothingToTake, gone };

struct TakenMail {
    MailTake result = MailTake::gone;
    Received received;

    bool operator==(const TakenMail&) const = default;
};

/// Takes the reward of the mail `mailId` (held by id, so that a fetch that moved the list changes nothing): grants
/// it once, marks the mail taken and notes it in `mailTake`. A mail with nothing to take is marked taken too.
template <MailWithReward Mail>
TakenMail takeMail(Player& player, std::vector<Mail>& mails, int mailId, const Catalogue& catalogue,
                   const GameSet& gameSet) {
    const auto mail = std::ranges::find_if(mails, [&](const Mail& entry) { return entry.id == mailId; });
    if (mail == mails.end()) return {MailTake::gone};
    if (mail->take) return {MailTake::alreadyTaken};
    const auto received = receiveReward(player, mail->objNo, mail->objNum, catalogue, gameSet);
    mail->take = true;
    if (std::ranges::find(player.mailTake, mailId) == player.mailTake.end()) player.mailTake.push_back(mailId);
    return {received.box == RewardBox::none ? MailTake::nothingToTake : MailTake::taken, received};
}

/// A mail entry that also knows whether it was read.
template <class Mail>
concept ReadableMail = MailWithReward<Mail> && requires(Mail mail) {
    { mail.read } -> std::convertible_to<bool>;
};

/// The mail box's "read and take all": every mail, in list order, is marked read and its reward taken. Answers what
/// each mail brought, in the same order.
template <ReadableMail Mail>
std::vector<TakenMail> takeEveryMail(Player& player, std::vector<Mail>& mails, const Catalogue& catalogue,
                                     const GameSet& gameSet) {
    std::vector<TakenMail> taken;
    for (auto& mail : mails) {
        if (!mail.read) {
            mail.read = true;
            player.mailRead.push_back(mail.id);
        }
        taken.push_back(takeMail(player, mails, mail.id, catalogue, gameSet));
    }
    return taken;
}

/// Removes the mail `mailId`; false when it is already gone.
template <MailWithReward Mail>
bool deleteMail(std::vector<Mail>& mails, int mailId) {
    return std::erase_if(mails, [&](const Mail& entry) { return entry.id == mailId; }) > 0;
}

}  // namespace fivefold
