/*
 * Holds the battle's help text in three languages and cuts UTF-8 dialogue into pieces.
 * splitDialogue walks the bytes once, sorting them into continuation, starting and separating
 * ones, and does not cut through a character of well-formed text. battleHelpText joins the six
 * lines of the chosen language.
 */
#include "gameScene/fight/battleTexts.h"

#include <array>

namespace fivefold {

namespace {

bool continuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xbf;
}

// Accepts ASCII from 0x21 up and UTF-8 lead bytes. The space and the control characters below it
// are neither this nor a continuation, so they separate pieces.
bool starts(unsigned char byte) {
    return (byte >= 0x21 && byte <= 0x7f) || byte >= 0xc0;
}

using HelpLines = std::array<std::string_view, 6>;

constexpr HelpLines traditionalHelp = {
    "1.血量(綠色能量)和戰鬥勇氣值(黃色能量)",
    "2.三個加成狀態，分別為，攻擊力，爆擊率，迴避率，受戰鬥勇氣值影響而增加或減少",
    "3.為雙方的狀態列，戰鬥中所受到的狀態都在此顯示",
    "4.雙方屬性",
    "5.由上到下分別為，技能狀態(亮起時為可使用)，血量，技能名稱，技能所需戰略點數值(紅字的時候就代表戰略點數不夠)",
    "6.現在可使用的戰略點數值",
};

constexpr HelpLines simplifiedHelp = {
    "1.血量(绿色能量)和战斗勇气值(黄色能量)",
    "2.三个加成状态，分别为，攻击力，爆击率，回避率，受战斗勇气值影响而增加或减少",
    "3.为双方的状态列，战斗中所受到的状态都在此显示",
    "4.双方属性",
    "5.由上到下分别为，技能状态(亮起时为可使用)，血量，技能名称，技能所需战略点数值(红字的时候就代表战略点数不够)",
    "6.现在可使用的战略点数值",
};

// The array's size is fixed, so a comma left out between entries would join two lines and leave
// the last one empty. The fifth entry is one string made of two literals.
constexpr HelpLines englishHelp = {
    "1.blood (green energy) and battle courage value (yellow energy)",
    "2.three states (attack power, crit rate, Flee) which increase or decrease is affected by the battle courage",
    "3.the status column of two sides",
    "4.the property of two sides",
    "5.From top to bottom, respectively skill state (when it lights mean it can be used), blood, skill name, skill "
    "strategic point value required (when the number turn red mean strategic points is not enough)",
    "6.the strategic point values.",
};

}  // namespace

// Letters directly before a multi-byte character stay with it: "Hi你好" gives "Hi你" and "好", while
// "Hi 你好" gives "Hi", "你" and "好".
std::vector<std::string> splitDialogue(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    bool inRun = false;  // Whether continuation bytes belong to the piece being gathered.
    const auto close = [&] {
        if (!piece.empty()) pieces.push_back(std::move(piece));
        // A moved-from string has unspecified contents, so it is emptied before reuse.
        piece.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (continuation(byte)) {
            if (inRun) piece.push_back(text[i]);
            // The continuation bytes of a character end its piece once the next byte starts anew.
            const bool last = i + 1 == text.size() || !continuation(static_cast<unsigned char>(text[i + 1]));
            if (last && inRun) {
                close();
                inRun = false;
            }
        } else if (starts(byte)) {
            piece.push_back(text[i]);
            inRun = true;
        } else {
            close();
            inRun = false;
        }
    }
    // Closing ASCII has no continuation byte to end its piece: without this call the "ok" of "好
    // ok" would be lost.
    close();
    return pieces;
}

std::string battleHelpText(Language language) {
    const HelpLines& lines = language == Language::traditional  ? traditionalHelp
                             : language == Language::simplified ? simplifiedHelp
                                                                : englishHelp;
    std::string text;
    for (const auto line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace fivefold
