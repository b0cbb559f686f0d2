#include "gameFunction/datahandle/packageDownload.h"

#include <algorithm>

#include "gameFunction/protocol/answers.h"

namespace fivefold {

namespace {

constexpr std::int64_t mebibyte = 1048576;
constexpr double emptyBar = -333;
constexpr Millis unpackDelay = 500ms;

std::string staged() {
    return std::string(packageFolder::staging) + "/" + std::string(packageFolder::assets);
}

}  // namespace

std::optional<DownloadView> downloadView(DownloadProgress progress) {
    if (progress.total <= 0) return std::nullopt;
    const std::int64_t received = std::clamp<std::int64_t>(progress.received, 0, progress.total);
    DownloadView view;
    view.text = "DownLoading ( " + std::to_string(received / mebibyte) + "MB/" +
                std::to_string(progress.total / mebibyte) + "MB )";
    view.maskOffset = emptyBar - emptyBar * static_cast<double>(received) / static_cast<double>(progress.total);
    return view;
}

std::vector<std::string> packageEssentials() {
    std::vector<std::string> files;
    for (const char* file :
         {"menu/menu.png", "menu/menubg.png", "stagemenu/bg.png", "wordfont/menufont.png", "wordfont/menufont.json"}) {
        files.push_back(std::string(packageFolder::assets) + "/" + file);
    }
    return files;
}

bool assetsInPlace(const FileStore& files) {
    const auto essentials = packageEssentials();
    return std::all_of(essentials.begin(), essentials.end(),
                       [&files](const std::string& file) { return files.exists(file); });
}

void recoverPackageFolders(FileStore& files) {
    // A staging folder is never known to be whole; the version record still names the package that was in place.
    files.deleteMultipleDirectory(packageFolder::staging);
}

void PackageDownload::zipDownload() {
    const VersionRecord& version = ports_.records.version;
    // The address is checked again, as the record may have come from its file; and the package is stored under its
    // own name, so it must not be one that could stand for a saved file.
    if (!decodeAssetOffer(version.zip + "," + version.url + "," + version.file) || !version.file.ends_with(".zip")) {
        return fail();
    }
    ports_.files().deleteMultipleDirectory(packageFolder::staging);
    ports_.device.keepAwake(true);
    ports_.link.http().download(
        scope_, version.url + version.file, version.file,
        [this](DownloadProgress received) {
            if (const auto view = downloadView(received)) progress.emit(*view);
        },
        [this](bool ok) {
            if (!ok) return fail();
            uncompressing.emit();
            ports_.scheduler.after(scope_, unpackDelay, [this] { unpack(); });
        });
}

void PackageDownload::unpack() {
    UnzipRequest request{ports_.records.version.file, std::string(packageFolder::staging),
                         std::string(packageFolder::assets) + "/", largestPackage, packageEssentials()};
    unzipper_.unzip(scope_, std::move(request), [this](bool ok) { ok ? install() : fail(); });
}

void PackageDownload::install() {
    FileStore& files = ports_.files();
    if (!files.exists(staged())) return fail();
    // Until the new record is written, a cut leaves a record that says incomplete, whatever the folder holds.
    auto before = loadVersionRecord(files);
    if (before && before->loadComplete) {
        before->loadComplete = false;
        if (!saveVersionRecord(files, *before)) return fail();
    }
    files.deleteMultipleDirectory(packageFolder::assets);
    if (!files.rename(staged(), packageFolder::assets)) return fail();
    files.deleteMultipleDirectory(packageFolder::staging);
    files.deleteFile(ports_.records.version.file);
    ports_.records.version.loadComplete = true;
    saveVersionRecord(files, ports_.records.version);
    done.emit();
}

void PackageDownload::fail() {
    FileStore& files = ports_.files();
    files.deleteMultipleDirectory(packageFolder::staging);
    if (ports_.records.version.file.ends_with(".zip")) files.deleteFile(ports_.records.version.file);
    // The offer is forgotten; the next check asks with what is really on the device.
    ports_.records.version = loadVersionRecord(files).value_or(VersionRecord{});
    ports_.link.show(NetworkOverlay::connectionError);
    failed.emit();
}

}  // namespace fivefold
