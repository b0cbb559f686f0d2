/*
 * Grants mail rewards and reports the entries they added. Taking every mail runs the single take
 * for each one, which hands its reward to `receiveReward`; that compares list sizes from before
 * and after the grant. The taken state lives both in the mail's `take` flag and in the player's
 * `mailTake`, and either one blocks a second grant.
 */
#include "gameFunction/menu/mailTaking.h"

#include <algorithm>

#include "gameFunction/datahandle/mailNewsCalls.h"

namespace fivefold {

namespace {

RewardBox boxOf(std::string_view objNo) {
    // The currencies must be tested before the prefix they share with items: "mat2" is a currency,
    // while "mat31" is an item.
    if (objNo == "mat1" || objNo == "mat2" || objNo == "mat3") return RewardBox::currency;
    if (objNo.starts_with("mat")) return RewardBox::items;
    if (objNo.starts_with("csp")) return RewardBox::possessions;
    return RewardBox::cards;
}

/// The `posId`s of the entries appended behind the first `before`.
template <class Entry>
std::vector<int> appended(const std::vector<Entry>& list, std::size_t before) {
    // Relies on new entries standing at the end: a list grown from 4 to 6 yields the entries at
    // indexes 4 and 5. Sorting in between would report the wrong ones.
    std::vector<int> posIds;
    for (std::size_t i = before; i < list.size(); ++i) posIds.push_back(list[i].posId);
    return posIds;
}

std::vector<MailEntry>::iterator findMail(MailBox& box, int mailId) {
    return std::ranges::find(box.mail, mailId, &MailEntry::id);
}

}  // namespace

Received receiveReward(Player& player, const Reward& reward, const Catalogue& catalogue, const GameSet& gameSet) {
    const auto items = player.myStuff.size();
    const auto possessions = player.myCsp.size();
    const auto cards = player.myCards.size();
    if (!getReceiveObj(player, reward, catalogue, gameSet)) return {};
    switch (const auto box = boxOf(reward.objNo)) {
        case RewardBox::items: return {box, appended(player.myStuff, items)};
        case RewardBox::possessions: return {box, appended(player.myCsp, possessions)};
        case RewardBox::cards: return {box, appended(player.myCards, cards)};
        default: return {box, {}};
    }
}

TakenMail takeMailReward(Player& player, MailBox& box, int mailId, const Catalogue& catalogue, const GameSet& gameSet) {
    const auto mail = findMail(box, mailId);
    if (mail == box.mail.end()) return {MailTake::gone};
    if (mail->take || std::ranges::find(player.mailTake, mailId) != player.mailTake.end()) {
        return {MailTake::alreadyTaken};
    }
    // Stays as it is for a mail without a reward, which still reaches the marking below.
    TakenMail taken{MailTake::nothingToTake, {}};
    if (const auto reward = rewardOf(*mail, catalogue)) {
        taken = {MailTake::taken, receiveReward(player, *reward, catalogue, gameSet)};
        // Leaves before the marks are set, so the mail can be tried again.
        if (taken.received.box == RewardBox::none) return {MailTake::notGranted};
    }
    mail->take = true;
    player.mailTake.push_back(mailId);
    return taken;
}

std::vector<TakenMail> takeEveryMail(Player& player, MailBox& box, const Catalogue& catalogue, const GameSet& gameSet) {
    std::vector<TakenMail> taken;
    // The single take edits mails but neither adds nor removes them, which keeps this loop's
    // references valid.
    for (auto& mail : box.mail) {
        // Reading does not depend on the take: a mail whose reward is not granted still counts as
        // read.
        if (!mail.read) {
            mail.read = true;
            if (std::ranges::find(player.mailRead, mail.id) == player.mailRead.end())
                player.mailRead.push_back(mail.id);
        }
        taken.push_back(takeMailReward(player, box, mail.id, catalogue, gameSet));
    }
    return taken;
}

bool deleteMail(MailBox& box, int mailId) {
    const auto mail = findMail(box, mailId);
    if (mail == box.mail.end()) return false;
    box.mail.erase(mail);
    return true;
}

}  // namespace fivefold
