#pragma once

#include <functional>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/ports/assetFiles.h"
#include "gameFunction/tutorial/teachSteps.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

/// What the tutorial is handed by the app.
struct TutorialServices {
    GameContext& game;
    AssetFiles& files;
    TeachButtons& teach;
    /// The menu's page switch (`menuChoose`); answers whether the page changed.
    std::function<bool(int page)> choosePage;
    /// Makes the record afresh for the stored account, as a new account starts.
    std::function<void()> restartRecord;
    /// Starts the account save, as the app saves.
    std::function<void()> save;
    /// Writes the record's file.
    std::function<void()> writeRecord;
};

/// What showing a step tells the touch that played it.
struct ShownStep {
    bool battle = false;
};

/// The tutorial over the menu: its layer (touch catcher, text frame with the guide text, finger) and the engine
/// that plays the script's steps by pressing each step's button with a synthetic touch. The player record holds
/// the step; everything here lives in memory.
class Tutorial {
public:
    explicit Tutorial(TutorialServices services);
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    /// The front page's creation: the next menu restarts a running tutorial.
    void frontPageCreated();
    /// The front page on screen: a new, empty layer replaces the previous one while the tutorial runs.
    void makeLayer();
    /// The menu's creation: while the tutorial runs, its layer is filled (`setTeachGroup`).
    void menuCreated();
    /// A new hidden catcher on top, and the text group and finger when the layer lacks them.
    void setTeachGroup();
    /// The menu's staged build is done: the catcher shows, and past step 1 the layer with the step.
    void menuReady();
    /// Shows step `teachNum` in the menu; nothing in another page state.
    std::optional<ShownStep> teachSet();
    /// Whether a touch that began at `point` may play the current step.
    bool teachTouchCheck(Point point) const;
    /// The catcher's listener: every touch on it is handled here.
    bool teachBlockEvent(const TouchEvent& event);
    /// The loading cover towards or back from a battle; a won battle shows the layer and catcher at once.
    void leaveMenu();
    void backFromBattle();
    /// The account save's word on the layer: false when it raised the connection error, true when it answered.
    void saveAnswered(bool shown);
    /// The drawn card's details after the end: the layer shows the closing text.
    void showClosingText();
    /// A page switch or the details' back button after the end: the closing text goes with the layer.
    void closeClosingText();
    bool closingTextPending() const { return showInfo_; }

    Handle<Group> layer() const { return layer_; }
    Handle<Picture> catcher() const { return catcher_; }
    Handle<Sprite> finger() const { return finger_; }
    Handle<Text> guideText() const { return text_; }
    Handle<Group> textGroup() const { return textGroup_; }

private:
    Player* player() const;
    void buildTextGroup();
    void buildFinger();
    void showText(int step);
    void setGuideText(std::string_view words);
    void pointAt(int step, const TeachTarget& target);
    void play(int step, bool battle);
    void press(const TeachTarget& target);
    void endTutorial();
    void showLayer(bool catcher);
    void hideLayer();
    void everyFrame();

    TutorialServices services_;
    Handle<Group> layer_;
    Handle<Picture> catcher_;
    Handle<Group> textGroup_;
    Handle<Text> text_;
    Handle<Sprite> finger_;
    bool fingerAlpha_ = false;  // The finger is meant to show; the frame listener follows it.
    bool lateArmed_ = false;    // The finger's delay of the result steps ran.
    bool restart_ = false;      // The next menu makes the record afresh.
    bool showInfo_ = false;     // The tutorial ended and its closing text waits.
    Scope layerScope_;          // Timers that act on the current layer.
    Scope scope_;
};

}  // namespace fivefold
