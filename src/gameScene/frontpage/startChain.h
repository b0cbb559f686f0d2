#pragma once

#include <functional>

#include "engine/core/scope.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

class LanguageChooser;

/// The steps from the start tap to the menu: transfer status, language, application and asset versions with the
/// download, then the name. Each step follows the answer of the one before; a failed step shows the connection
/// error, whose OK repeats the step where its retry tag allows and otherwise only closes it.
class StartChain {
public:
    /// `backToFront` returns to the start screen; `unlock` lets the next start tap through.
    StartChain(GameContext& context, LanguageChooser& chooser, std::function<void()> backToFront,
               std::function<void()> unlock);

    /// The first step; the account read must have ended.
    void start() { transferStep(); }
    /// The update view's offer of a package: OK downloads it and goes on to the menu, Cancel returns to the start.
    void offerUpdate();
    /// A choice of the language chooser.
    void languageChosen(Language language);

private:
    void transferStep();
    void languageStep();
    void appVersionStep();
    /// The store page of this game 500 ms later, or, when the build names no store or the device opens none, the
    /// notice that says so.
    void toAppStore();
    void assetVersionStep();
    void download();
    void frontToMenu();
    void nameStep(const NameAnswer& answer);
    /// Shows the connection error for the call that failed; OK runs `again` where the tag allows a retry.
    void failed(std::function<void()> again);

    GameContext& context_;
    LanguageChooser& chooser_;
    std::function<void()> backToFront_;
    std::function<void()> unlock_;
    Scope scope_;
};

/// Whether OK on the connection error repeats the call of this retry tag (else it only closes the overlay).
bool retriesCall(std::string_view retryTag);

}  // namespace fivefold
