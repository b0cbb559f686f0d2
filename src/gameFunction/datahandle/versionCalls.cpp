/*
 * Checks the application, then the asset package, against the server and announces what is to be
 * fetched. In these two checks the text "fail" means that nothing newer exists: the first then
 * goes on to the second, and the second reports the assets as current. A language change asks for
 * a package too, but reports failure through its own signal instead of the overlay. Offers from
 * either request meet in `getUpdate`.
 */
#include "gameFunction/datahandle/versionCalls.h"

namespace fivefold {

namespace {

// A language that is not set is sent as the code of `unchosen`, so the field is never left out.
std::string languageCode(const VersionRecord& version) {
    return std::to_string(static_cast<int>(version.language.value_or(Language::unchosen)));
}

}  // namespace

void VersionCalls::fail() {
    ports_.link.show(NetworkOverlay::connectionError);
}

void VersionCalls::getAppVersion() {
    ServerLink& link = ports_.link;
    checkStarted.emit();
    link.hide(NetworkOverlay::connectionError);
    link.begin(GameCall::appVersion, [this] { getAppVersion(); });
    const std::string key = platformKey(ports_.device.platformName());
    FormBody body;
    body.add("ver", std::to_string(ports_.appVersion.of(key))).add("device", key);
    link.send(GameCall::appVersion, body, scope_.guard([this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        if (!answer) return fail();
        if (*answer == "fail") return getVersion();
        saveVersionRecord(ports_.files(), ports_.records.version);
        appStore.emit();
    }));
}

void VersionCalls::getVersion() {
    ServerLink& link = ports_.link;
    VersionRecord& version = ports_.records.version;
    checkStarted.emit();
    link.hide(NetworkOverlay::connectionError);
    link.begin(GameCall::assetVersion, [this] { getVersion(); });
    // While the package is incomplete, `zip` may hold the version of an offer that `getUpdate`
    // took in; sending it would claim a package the device does not have.
    if (!version.loadComplete) version.zip = "0";  // Asks as a device with no package.
    FormBody body;
    body.add("ver", version.zip).add("lan", languageCode(version));
    link.send(GameCall::assetVersion, body, scope_.guard([this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        if (!answer) return fail();
        if (*answer == "fail") {
            // This also completes a record that was incomplete, whose `zip` was set to "0" above.
            ports_.records.version.loadComplete = true;
            saveVersionRecord(ports_.files(), ports_.records.version);
            return assetsCurrent.emit();
        }
        const auto offer = decodeAssetOffer(*answer);
        if (!offer) return fail();
        getUpdate(*offer);
    }));
}

void VersionCalls::changeLanguage() {
    ServerLink& link = ports_.link;
    checkStarted.emit();
    link.hide(NetworkOverlay::connectionError);
    link.begin(GameCall::changeLanguage, [this] { changeLanguage(); });
    link.send(GameCall::changeLanguage, FormBody().add("lan", languageCode(ports_.records.version)),
              scope_.guard([this](const std::optional<std::string>& answer) {
                  ports_.link.hide(NetworkOverlay::connecting);
                  if (!answer) return languageFailed.emit();
                  // Here an empty answer, not "fail", means that there is nothing to fetch.
                  if (answer->empty()) return languageUnchanged.emit();
                  // "fail" and anything but the package's three fields are a refusal, not an offer.
                  const auto offer = decodeAssetOffer(*answer);
                  if (!offer) return languageFailed.emit();
                  getUpdate(*offer);
              }));
}

void VersionCalls::getUpdate(const AssetOffer& offer) {
    VersionRecord& version = ports_.records.version;
    // The record is filled before the signal, so listeners find the same values there as in the
    // offer.
    version.zip = std::to_string(offer.version);
    version.url = offer.baseUrl;
    version.file = offer.file;
    updateOffered.emit(offer);
}

}  // namespace fivefold
