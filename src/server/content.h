#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fivefold::server {

/// A text in the three languages, by language code 1 to 3.
using Texts = std::array<std::string, 3>;

struct WelcomeMail {
    int id = 0;
    std::string date;
    Texts title, note;
    std::string objNo;  ///< "0" for none.
    int objNum = 0;
};

struct NewsItem {
    int id = 0;
    int newsNo = 0;
    Texts title;
    std::array<std::vector<std::string>, 3> paragraphs;
    std::string startDate, endDate;  ///< "YYYY-MM-DD", both days included.
};

struct BossRoster {
    bool alwaysUp = true;
    int minutesEach = 60;     ///< How long one boss stays up.
    std::vector<int> cards;   ///< Card numbers.
    std::vector<int> levels;  ///< Never below 2.
};

struct RivalPlan {
    int count = 120;
    std::vector<std::string> adjectives, nouns;
    std::vector<int> cards;  ///< Card numbers that may stand in a rival team.
};

/// The base figures of a card of the catalogue.
struct CardBase {
    std::string id;
    int bVitality = 0, bPower = 0, bAgility = 0, racetype = 0;
};

/// What data/server/ holds, checked once at start.
struct Content {
    std::map<std::string, int, std::less<>> applicationVersions;  ///< By platform key.
    std::vector<int> capsuleChances;                              ///< Element 0 is card 1.
    std::vector<WelcomeMail> mails;                               ///< By rising id.
    std::vector<NewsItem> news;                                   ///< By rising id.
    BossRoster boss;
    RivalPlan rivals;
    std::map<int, CardBase> cards;  ///< By card number; from the game's card catalogue.
};

/// Reads `dataFolder`/server/*.json and `dataFolder`/gameDataSet/card.json. Throws with a line naming the fault.
Content loadContent(const std::filesystem::path& dataFolder);

}  // namespace fivefold::server
