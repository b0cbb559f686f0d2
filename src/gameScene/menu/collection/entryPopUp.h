#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scope.h"
#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/player/player.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

class Stage;

/// Three rows of five stars, VIT, POW and AGI, the middle row at `centre`, the first `stars[i]` of row i lit.
void addStars(Assets& assets, Group& layer, const std::array<int, 3>& stars, Point centre);

/// The pop-up of one entry of a grid: its panel and frame over a dim backdrop, the entry's pictures and texts and a
/// column of buttons. The first release of any button shuts it, and the action runs 20 ms later, once.
class EntryPopUp {
public:
    /// The pictures a pop-up is built from.
    struct Look {
        std::string panel;
        std::string frame;
        std::string mask;       ///< Where a button takes a touch.
        bool blocking = true;   ///< Whether the backdrop and the panel keep touches from the page under it.
        Size frameScale{1, 1};  ///< Stretches the frame over the panel.
    };
    struct Action {
        std::string picture;  ///< The button's picture, and its pressed one; the picture also names the button.
        std::string pressed;
        std::function<void()> act;  ///< None: the button only closes the pop-up.
        /// Over the button while it cannot act: the touch still reaches it and closes the pop-up, unless `stops`, when
        /// the button is hidden and the cover takes nothing.
        std::string cover;
        bool stops = false;
        bool soundOnTouch = false;  ///< The sound plays as the button is touched, not as it acts.
    };

    /// `sound`, when given, plays as a button acts.
    EntryPopUp(Stage& stage, Group& layer, const BitmapText* fonts = nullptr, std::function<void()> sound = {})
        : stage_(stage), layer_(layer), fonts_(fonts), sound_(std::move(sound)) {}
    EntryPopUp(const EntryPopUp&) = delete;
    EntryPopUp& operator=(const EntryPopUp&) = delete;
    ~EntryPopUp() { close(); }

    /// The buttons stand in a column, the first at height `firstY`.
    void open(const Look& look, std::vector<Action> actions, double firstY = defaultFirstY);
    /// An item or a possession: its name above its picture, its note below, both `width` wide.
    void showEntry(const std::string& name, const std::string& note, const std::string& picture, double width);
    /// A card: its name picture, its list picture in its frame, "LV." and its level, and its stars over the buttons.
    void showCard(const OwnedCard& card, const std::array<int, 3>& stars, double levelScale);
    /// A bitmap number in `listzonefont`, enlarged 1.2 times, beside its label, which ends at `at`.
    void showCount(const std::string& label, const std::string& number, Point at);
    static constexpr double defaultFirstY = 651;
    static constexpr double buttonPitch = 112;
    static constexpr double centreX = 247;  ///< The middle of the content column beside the side buttons.
    void close();
    bool isOpen() const { return group_ && group_->visible; }
    /// The n-th button, the one that only closes last.
    Handle<PushButton> button(std::size_t n) const { return n < buttons_.size() ? buttons_[n] : nullptr; }

private:
    Stage& stage_;
    Group& layer_;
    const BitmapText* fonts_;
    std::function<void()> sound_;
    Handle<Group> group_;
    Handle<Group> content_;
    double firstY_ = defaultFirstY;
    std::vector<Handle<PushButton>> buttons_;
    Scope scope_;
};

}  // namespace fivefold
