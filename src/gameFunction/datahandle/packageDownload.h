#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ports/unzipper.h"
#include "gameFunction/datahandle/dataPorts.h"

namespace fivefold {

/// The folders of the package on the device.
namespace packageFolder {
inline constexpr std::string_view assets = "appDownload";
/// The package is unpacked here and moved to "appDownload" only when whole.
inline constexpr std::string_view staging = "appDownload.staging";
}  // namespace packageFolder

/// What the progress part of the update view shows.
struct DownloadView {
    std::string text;          ///< "DownLoading ( 5MB/20MB )"
    double maskOffset = -333;  ///< -333 for an empty bar, 0 for a full one.
};
/// Nothing while the total is unknown.
std::optional<DownloadView> downloadView(DownloadProgress progress);

/// The packages unpack to about 94 MiB; one whose entries say more than this is refused before anything is written.
inline constexpr std::uint64_t largestPackage = 160 * 1024 * 1024;

/// Files that the menu cannot be drawn or left without: a package that lacks any of them is not one of this game's
/// and is refused, and assets that lack any count as none.
std::vector<std::string> packageEssentials();
/// Whether "appDownload" is a folder that holds the essential files.
bool assetsInPlace(const FileStore& files);

/// Clears what a download cut short left behind; run before the version record is read at start.
void recoverPackageFolders(FileStore& files);

/// Downloads the package the version record names, unpacks it beside the assets and puts it in their place; the
/// version record is written last.
class PackageDownload {
public:
    PackageDownload(DataPorts& ports, Unzipper& unzipper) : ports_(ports), unzipper_(unzipper) {}

    void zipDownload();

    Signal<const DownloadView&> progress;
    /// "Download Complete , uncompressing..."
    Signal<> uncompressing;
    /// The package is in place and recorded: `frontToMenu`.
    Signal<> done;
    /// The download or the unpacking failed: the connection-error overlay shows; OK asks for the version again.
    Signal<> failed;

private:
    void unpack();
    void install();
    void fail();

    DataPorts& ports_;
    Unzipper& unzipper_;
    Scope scope_;
};

}  // namespace fivefold
