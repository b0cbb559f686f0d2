/*
 * Keeps named files in one folder, which it locks for as long as the store lives. Each operation
 * turns its name into a path through locate and does nothing, or reports failure, when locate
 * gives none. Writing goes through replaceFile, which fills a temporary file and renames it over
 * the target, so a reader sees the old text or the new one, not a mixture.
 */
#include "platform/core/diskFileStore.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/platformError.h"
#include "platform/core/relativePath.h"

namespace fivefold {

namespace fs = std::filesystem;

namespace {

/// Lies in the folder itself; the game never names it, as no game file begins with a dot.
constexpr const char* lockName = ".fivefold.lock";

// write may take only part of the text, so it goes on with the rest: of 10 bytes with 4 taken, the
// next call gets 6. A call interrupted by a signal is tried again.
bool writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const auto written = ::write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename lasts through a power cut only once the folder itself is on disk. This is a best
// effort: by now the new file is in place, so errors are not reported.
void syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

bool replaceFile(const fs::path& path, std::string_view text, WriteOptions options) {
    std::error_code error;
    // The error is not looked at, because mkstemp fails in turn when the folder is not there.
    fs::create_directories(path.parent_path(), error);
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0) return false;
    // mkstemp makes the file for its owner only; others may read a file that holds no secret.
    bool done = options.ownerOnly || ::fchmod(file, 0644) == 0;
    // The contents must be on disk before the rename, or a crash could leave the new name on an
    // empty file.
    done = done && writeAll(file, text) && (!options.sync || ::fsync(file) == 0);
    // close stands first so that it runs even after a failure; it can itself report a late write
    // error.
    done = ::close(file) == 0 && done;
    done = done && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!done) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (options.sync) syncFolder(path.parent_path());
    return true;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    // Turns away folders, which a stream may open without complaint. An empty file still gives an
    // empty string, not nullopt.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return std::move(text).str();
}

DiskFileStore::DiskFileStore(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error)
        throw PlatformError(fmt::format("cannot make the documents folder {}: {}", folder_.string(), error.message()));
    const fs::path lockPath = folder_ / lockName;
    // The file is only something to lock. The lock belongs to the open descriptor, so the system
    // lets it go even when the game crashes, and a leftover file blocks nobody.
    lock_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ < 0) {
        throw PlatformError(
            fmt::format("cannot write to the documents folder {}: {}", folder_.string(), std::strerror(errno)));
    }
    // LOCK_NB makes a second copy fail at once where it would otherwise wait for the first to end.
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock_);
        throw PlatformError(
            fmt::format("the documents folder {} is in use by another copy of the game", folder_.string()));
    }
    // An existing lock file can be opened even in a folder that takes no new files, so the folder
    // is tested by itself. A throwing constructor runs no destructor, hence the close by hand.
    if (::access(folder_.c_str(), W_OK) != 0) {
        ::close(lock_);
        throw PlatformError(fmt::format("cannot write to the documents folder {}", folder_.string()));
    }
}

DiskFileStore::~DiskFileStore() {
    if (lock_ >= 0) ::close(lock_);
}

std::optional<fs::path> DiskFileStore::locate(std::string_view name) const {
    return pathBelow(folder_, name);
}

std::optional<std::string> DiskFileStore::read(std::string_view name) const {
    const auto path = locate(name);
    return path ? readFile(*path) : std::nullopt;
}

bool DiskFileStore::write(std::string_view name, std::string_view text, WriteOptions options) {
    const auto path = locate(name);
    return path && replaceFile(*path, text, options);
}

bool DiskFileStore::exists(std::string_view name) const {
    const auto path = locate(name);
    std::error_code error;
    // Looks at a link itself, so one that points nowhere still counts as existing.
    return path && fs::exists(fs::symlink_status(*path, error));
}

bool DiskFileStore::rename(std::string_view from, std::string_view to) {
    const auto source = locate(from);
    const auto target = locate(to);
    // An existing target is refused, as the rename below would silently replace a file.
    if (!source || !target || !exists(from) || exists(to)) return false;
    std::error_code error;
    fs::create_directories(target->parent_path(), error);
    fs::rename(*source, *target, error);
    return !error;
}

void DiskFileStore::deleteFile(std::string_view name) {
    const auto path = locate(name);
    std::error_code error;
    // Folders are left alone; a link to a folder is no folder here, and only the link goes.
    if (path && !fs::is_directory(fs::symlink_status(*path, error))) fs::remove(*path, error);
}

void DiskFileStore::deleteMultipleDirectory(std::string_view name) {
    const auto path = locate(name);
    std::error_code error;
    // remove_all takes links away without following them.
    if (path) fs::remove_all(*path, error);
}

}  // namespace fivefold
