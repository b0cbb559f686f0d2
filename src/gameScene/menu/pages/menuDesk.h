#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/widget/webPageView.h"
#include "gameDataSet/language.h"
#include "gameFunction/datahandle/mailBox.h"
#include "gameFunction/player/gameSet.h"

namespace fivefold {

/// What the store, capsule, settings, mail and news pages ask of the rest of the game: the mail and news records
/// and the server calls on them. The app wires these to the server calls; tests script them. An empty call does
/// nothing.
struct MenuDesk {
    MailBox* mail = nullptr;
    NewsList* news = nullptr;
    /// The wall clock and the random source of the rules (not the cosmetic one).
    std::function<UnixTime()> now;
    Random* random = nullptr;
    GameSet gameSet = initGameSet();

    std::function<void()> fetchMail;
    std::function<void()> fetchNews;
    /// Marks a mail read, writing its file and the record.
    std::function<void(int mailId)> readMail;
    /// After a take: writes the mail box and the record, and starts the record's upload.
    std::function<void()> saveMail;
    /// After a delete: the record's list of mail ids follows the box, then both are written and uploaded.
    std::function<void()> mailDeleted;
    std::function<void(int newsId)> readNews;
    /// Fetches one news item's page into the view; the view may be gone when the answer comes.
    std::function<void(int newsId, Handle<WebPageView> view)> openNews;
    /// Writes the record and starts its upload after a sale or a draw.
    std::function<void()> savePlayer;
    std::function<void(const std::string&)> saveName;
    /// Leaves the menu for the front page, which fetches the new language's package.
    std::function<void(Language)> changeLanguage;
    std::function<void()> askTransferCode;
    /// The server's capsule chances, or empty for the built-in ones.
    std::function<std::vector<int>()> capsuleChances;
    /// Writes the audio switches.
    std::function<void()> saveAudio;

    /// The records changed (a fetch, a take): the views redraw. Answers that arrive after the menu has gone reach
    /// no view, since each view's subscription ends with it.
    Signal<> mailChanged;
    Signal<> newsChanged;
    Signal<const std::string&> transferCode;
    /// A mail's reward joined the owned lists: the collection's lists are drawn again, open or not.
    Signal<> rewardsTaken;
};

/// What the pages ask of the menu scene.
struct MenuPageHooks {
    std::function<bool(int page)> choosePage;
    /// Opens the card details page on an owned card.
    std::function<void(int posId)> showCard;
    /// The record changed: the header redraws.
    std::function<void()> refreshHeader;
    /// The maker's page of its other games, in the system browser.
    std::function<void()> openMakerPage;
};

}  // namespace fivefold
