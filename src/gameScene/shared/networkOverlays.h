#pragma once

#include <functional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"

namespace fivefold {

class GameSounds;
class Stage;

/// The two overlays of every server call, in the stage's front layer: "connecting", which lets touches through, and
/// the connection error with OK and Cancel, which blocks them; and the notice that a newer version is out with no
/// store named to get it from, whose OK only closes it. Each lasts for the whole game.
class NetworkOverlays {
public:
    NetworkOverlays(Stage& stage, GameSounds& sounds);
    ~NetworkOverlays();
    NetworkOverlays(const NetworkOverlays&) = delete;
    NetworkOverlays& operator=(const NetworkOverlays&) = delete;

    void showConnecting();
    void hideConnecting();
    /// Hides "connecting" and shows the error; each button hides it, then calls its action.
    void showError(std::function<void()> onOk, std::function<void()> onCancel);
    void hideError();
    bool errorShown() const { return error_->visible && error_->alpha == 1; }
    bool connectingShown() const { return connecting_->visible; }
    void showNoStore();
    bool noStoreShown() const { return noStore_->visible; }
    /// Raises the error overlay above everything else of the front layer.
    void raiseError() { error_->toFront(); }

private:
    void build();

    Stage& stage_;
    GameSounds& sounds_;
    Handle<Group> connecting_;
    Handle<Picture> circle_;
    Handle<Group> error_;
    Handle<Group> noStore_;
    std::function<void()> onOk_;
    std::function<void()> onCancel_;
    Scope scope_;
};

}  // namespace fivefold
