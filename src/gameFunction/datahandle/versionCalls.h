#pragma once

#include "engine/core/signal.h"
#include "gameFunction/datahandle/dataPorts.h"
#include "gameFunction/protocol/answers.h"

namespace fivefold {

/// The application and asset version checks and the language change's package request.
class VersionCalls {
public:
    explicit VersionCalls(DataPorts& ports) : ports_(ports) {}

    /// The application check; a current application goes on to `getVersion`.
    void getAppVersion();
    /// The asset check; asks with version 0 while the last package is not complete.
    void getVersion();
    /// The language change's request for the new language's package: an offer comes as `updateOffered`, nothing to
    /// fetch as `languageUnchanged`, and a transport error or a refusal as `languageFailed`, which the front page
    /// that follows the change tells itself.
    void changeLanguage();
    /// Holds the offer in memory (the file keeps the old values until the package is whole) and shows it.
    void getUpdate(const AssetOffer& offer);

    /// A newer application exists: the app-store page opens 500 ms later. The start chain stops.
    Signal<> appStore;
    /// A package is on offer: the update view shows its confirm panel.
    Signal<const AssetOffer&> updateOffered;
    /// The assets are current: `frontToMenu`.
    Signal<> assetsCurrent;
    Signal<> languageUnchanged;
    Signal<> languageFailed;
    /// The update view's confirm panel hides as a check starts.
    Signal<> checkStarted;

private:
    void fail();

    DataPorts& ports_;
    Scope scope_;
};

}  // namespace fivefold
