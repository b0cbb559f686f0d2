#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scope.h"
#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/widget/pushButton.h"

namespace fivefold {

class Stage;

/// Three rows of five stars, VIT, POW and AGI, the middle row at `centre`, the first `stars[i]` of row i lit.
void addStars(Assets& assets, Group& layer, const std::array<int, 3>& stars, Point centre);

/// The pop-up of one entry of a grid: its name, a few lines, its action buttons and "Close", over a dim backdrop.
/// The first release of any button shuts it, and the action runs 20 ms later, once.
class EntryPopUp {
public:
    struct Action {
        std::string
            picture;  ///< "appDownload/boxmenu/" + picture + ".png", and its pressed form; also the button's id.
        std::function<void()> act;
    };

    EntryPopUp(Stage& stage, Group& layer) : stage_(stage), layer_(layer) {}
    EntryPopUp(const EntryPopUp&) = delete;
    EntryPopUp& operator=(const EntryPopUp&) = delete;
    ~EntryPopUp() { close(); }

    /// The buttons stand in a column, the first at height `firstY`, "Close" last. The entry's picture `icon`, when
    /// given, stands between the title and the lines where there is room for it.
    void open(const std::string& title, const std::string& body, std::vector<Action> actions,
              double firstY = defaultFirstY, const std::string& icon = {});
    /// Three rows of five stars, VIT, POW and AGI, centred at height `y`; the first `stars[i]` of row i lit.
    void showStars(const std::array<int, 3>& stars, double y);
    static constexpr double defaultFirstY = 651;
    static constexpr double buttonPitch = 112;
    void close();
    bool isOpen() const { return group_ && group_->visible; }
    /// The n-th button, "Close" last.
    Handle<PushButton> button(std::size_t n) const { return n < buttons_.size() ? buttons_[n] : nullptr; }

private:
    Stage& stage_;
    Group& layer_;
    Handle<Group> group_;
    std::vector<Handle<PushButton>> buttons_;
    Scope scope_;
};

}  // namespace fivefold
