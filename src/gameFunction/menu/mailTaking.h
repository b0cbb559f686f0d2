#pragma once

#include <vector>

#include "gameDataSet/catalogue.h"
#include "gameFunction/datahandle/mailBox.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Which box a reward landed in, so that the screen shows it there at once.
enum class RewardBox { none, currency, items, possessions, cards };

struct Received {
    RewardBox box = RewardBox::none;
    std::vector<int> posIds;  ///< The new entries, in the order they were added.

    bool operator==(const Received&) const = default;
};

/// Grants a reward (`getReceiveObj`: currencies without their counters, entries whatever the box sizes) and says
/// where it went. Nothing, and no change, for a reward of no known form or that the catalogue lacks.
Received receiveReward(Player& player, const Reward& reward, const Catalogue& catalogue, const GameSet& gameSet);

enum class MailTake { taken, nothingToTake, alreadyTaken, gone, notGranted };

struct TakenMail {
    MailTake result = MailTake::gone;
    Received received;

    bool operator==(const TakenMail&) const = default;
};

/// The single mail's take button, on the mail held open by its id (a fetch that moved the list changes nothing):
/// grants the reward once, marks the mail taken and notes it in `mailTake`. A mail with nothing to take is marked
/// taken too; a reward that cannot be granted changes nothing. Writing the files is the caller's.
TakenMail takeMailReward(Player& player, MailBox& box, int mailId, const Catalogue& catalogue, const GameSet& gameSet);

/// "Read and take all": every mail, in list order, is marked read (`mailRead`) and its reward taken. Answers what
/// each mail brought, in the same order.
std::vector<TakenMail> takeEveryMail(Player& player, MailBox& box, const Catalogue& catalogue, const GameSet& gameSet);

/// The single mail's delete button, on the mail held open by its id; false when it is already gone.
bool deleteMail(MailBox& box, int mailId);

}  // namespace fivefold
