// The asset package as a broken or hostile download may bring it: unpacking may fail, but never crash, and never
// write anywhere but below the staging folder and the required prefix.
#include <filesystem>
#include <set>

#include "engine/core/scope.h"
#include "fuzzTargets.h"
#include "gameFunction/datahandle/packageDownload.h"
#include "platform/core/diskFileStore.h"
#include "platform/core/zipUnzipper.h"
#include "support/folders.h"

namespace fivefold::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view archive = "package.zip";
constexpr std::string_view staging = packageFolder::staging;
const std::string prefix = std::string(packageFolder::assets) + "/";

/// One documents folder for the whole run: only one store may hold a folder.
DiskFileStore& documents() {
    struct Documents {
        test::TempFolder folder;
        DiskFileStore store{folder.path()};
    };
    static Documents documents;
    return documents.store;
}

/// Whether every path of the folder that was not there before lies below the staging folder's prefix, with no
/// pieces of an unfinished entry left.
bool onlyWhereAllowed(const fs::path& folder, const std::set<fs::path>& before) {
    const fs::path allowed = folder / staging / prefix;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (before.contains(path) || path == folder / staging || path == folder / staging / packageFolder::assets) {
            continue;
        }
        if (path.extension() == ".part") return false;
        const auto relative = path.lexically_relative(allowed);
        if (relative.empty() || *relative.begin() == "..") return false;
    }
    return true;
}

}  // namespace

void package(std::string_view input) {
    DiskFileStore& files = documents();
    files.deleteMultipleDirectory(staging);
    check(files.write(archive, input, {}), "the archive is written");
    std::set<fs::path> before;
    for (const auto& entry : fs::recursive_directory_iterator(files.folder())) before.insert(entry.path());
    ZipUnzipper unzipper(files);
    Scope scope;
    std::optional<bool> done;
    // The game's own bound, so that an entry that claims or inflates to gigabytes is refused as the game refuses it.
    unzipper.unzip(scope, {std::string(archive), std::string(staging), prefix, largestPackage, {}},
                   [&done](bool ok) { done = ok; });
    for (int poll = 0; !done && poll < 100000; ++poll) unzipper.poll();
    check(done.has_value(), "unpacking ends");
    check(onlyWhereAllowed(files.folder(), before), "nothing lies outside the package's folder");
}

}  // namespace fivefold::fuzz
