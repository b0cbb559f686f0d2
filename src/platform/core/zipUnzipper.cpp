/*
 * Unpacks zip archives in small steps, so that no single call has to carry a whole archive.
 * unzip() opens the archive and plans where each entry goes before anything is written; poll()
 * then moves the jobs on and reports those that ended. An entry is written to a ".part" file and
 * takes its real name only once its size and checksum hold. A failure ends the job and removes the
 * ".part" file, but entries finished earlier stay.
 */
#include "platform/core/zipUnzipper.h"

#include <cstdio>
#include <set>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

#include "platform/core/relativePath.h"

namespace fivefold {

namespace fs = std::filesystem;

namespace {

/// How much of an entry one read takes.
constexpr std::size_t chunk = 64 * 1024;

struct Entry {
    zip_uint64_t index;
    fs::path path;
    bool folder;
    zip_uint64_t size;  ///< What its header says it unpacks to.
};

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as a link, which makes plan() refuse the archive.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
    if (system != ZIP_OPSYS_UNIX) return false;
    // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal
    // 120777, a symbolic link.
    return S_ISLNK(attributes >> 16);
}

/// The entries of the archive where they go, or nothing when any of them may not be unpacked, when the archive
/// lacks a required entry, or when its entries say they unpack to more than the largest total.
std::optional<std::vector<Entry>> plan(zip_t* archive, const fs::path& destination, const UnzipRequest& request) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // An empty archive is refused like an unreadable one.
    if (count <= 0) return std::nullopt;
    std::vector<Entry> entries;
    // Holds views into the request, which outlives this call. Each file found is struck off, so
    // whatever remains at the end is missing.
    std::set<std::string_view> missing(request.required.begin(), request.required.end());
    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            return std::nullopt;
        }
        const std::string_view text = stat.name;
        if (!text.starts_with(request.requiredPrefix) || text.find('\\') != std::string_view::npos ||
            isLink(archive, index)) {
            return std::nullopt;
        }
        auto path = pathBelow(destination, text);
        if (!path) return std::nullopt;
        const bool folder = text.ends_with('/');
        total += stat.size;
        // A largest total of 0 means no limit. The size is also tested alone because the sum can
        // wrap: with a limit of 100 and 60 so far, an entry of 2^64 - 50 would bring the total to
        // 10.
        if (request.largestTotal > 0 && (stat.size > request.largestTotal || total > request.largestTotal)) {
            return std::nullopt;
        }
        // A folder does not satisfy a required name.
        if (!folder) missing.erase(text);
        entries.push_back({index, std::move(*path), folder, stat.size});
    }
    if (!missing.empty()) return std::nullopt;
    return entries;
}

}  // namespace

// One job between polls. `next` is the entry in hand, to which `current`, `output` and `partial`
// belong; `result` stays empty until the job has ended.
struct Unpacking {
    Lifetime owner;
    std::function<void(bool)> onDone;
    zip_t* archive = nullptr;
    std::vector<Entry> entries;
    std::size_t next = 0;
    zip_file_t* current = nullptr;
    zip_uint64_t written = 0;  ///< Of the current entry.
    std::FILE* output = nullptr;
    fs::path partial;
    std::optional<bool> result;

    // The open entry is closed before its archive, and a job dropped halfway leaves no ".part"
    // file.
    ~Unpacking() {
        closeEntry();
        if (archive) zip_discard(archive);
    }

    // Can be called again at no cost, since each handle is cleared once released.
    void closeEntry() {
        if (current) zip_fclose(current);
        current = nullptr;
        if (output) std::fclose(output);
        output = nullptr;
        std::error_code ignored;
        if (!partial.empty()) fs::remove(partial, ignored);
        partial.clear();
    }

    // A folder is finished here and moves `next` on; a file leaves `next` to copyChunk(), which
    // needs the entry's size and path.
    bool openEntry() {
        const Entry& entry = entries[next];
        std::error_code error;
        if (entry.folder) {
            fs::create_directories(entry.path, error);
            ++next;
            return !error;
        }
        fs::create_directories(entry.path.parent_path(), error);
        current = zip_fopen_index(archive, entry.index, 0);
        written = 0;
        // Beside its final place, so that the later rename stays within one folder.
        partial = entry.path.string() + ".part";
        output = std::fopen(partial.c_str(), "wb");
        return current && output && !error;
    }

    /// Copies one chunk; false on a failure.
    bool copyChunk() {
        std::vector<char> buffer(chunk);
        // An entry of 150000 bytes takes full reads of 65536 and 65536, then 18928; a further read
        // of 0 marks its end.
        const zip_int64_t got = zip_fread(current, buffer.data(), buffer.size());
        if (got < 0) return false;
        if (got > 0) {
            // An entry that unpacks to more than its header says is a damaged or hostile one: nothing more is written.
            written += static_cast<zip_uint64_t>(got);
            if (written > entries[next].size) return false;
            return std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), output) == std::size_t(got);
        }
        // Too few bytes fail just as too many do.
        if (written != entries[next].size) return false;
        // The whole entry is in; zip_fclose checks its CRC.
        const bool sound = zip_fclose(current) == 0;
        current = nullptr;
        // Closing flushes what is still buffered, so a full disk may show only here; it must come
        // before the rename.
        const bool written = std::fclose(output) == 0;
        output = nullptr;
        std::error_code error;
        if (sound && written) fs::rename(partial, entries[next].path, error);
        // Forgotten once renamed, so closeEntry() has nothing to remove.
        if (sound && written && !error) partial.clear();
        ++next;
        return sound && written && !error;
    }

    void step(std::chrono::steady_clock::time_point until) {
        if (result) return;
        // At least one step each poll, so that every archive moves on however many share the slice.
        do {
            bool ok = true;
            // The turn after the last entry ends the job.
            if (next == entries.size()) {
                result = true;
            } else if (!current) {
                ok = openEntry();
            } else {
                ok = copyChunk();
            }
            if (!ok) result = false;
        } while (!result && std::chrono::steady_clock::now() < until);
        if (result) closeEntry();
    }
};

ZipUnzipper::ZipUnzipper(const DiskFileStore& documents, std::chrono::microseconds slice)
    : documents_(documents), slice_(slice) {}

ZipUnzipper::~ZipUnzipper() = default;

// Never calls `onDone` itself: a request that fails here keeps its result for the next poll(), so
// the caller hears every outcome the same way.
void ZipUnzipper::unzip(Scope& scope, UnzipRequest request, std::function<void(bool)> onDone) {
    auto& work = *work_.emplace_back(std::make_unique<Unpacking>());
    work.owner = scope.lifetime();
    work.onDone = std::move(onDone);
    const auto archive = documents_.locate(request.archive);
    const auto destination =
        request.destination.empty() ? std::optional(documents_.folder()) : documents_.locate(request.destination);
    int error = 0;
    if (archive && destination) work.archive = zip_open(archive->c_str(), ZIP_RDONLY, &error);
    auto entries = work.archive ? plan(work.archive, *destination, request) : std::nullopt;
    if (entries) {
        work.entries = std::move(*entries);
    } else {
        work.result = false;
        work.closeEntry();
    }
}

void ZipUnzipper::poll() {
    // One deadline for all the jobs, not one for each.
    const auto until = std::chrono::steady_clock::now() + slice_;
    std::vector<std::unique_ptr<Unpacking>> ended;
    for (auto it = work_.begin(); it != work_.end();) {
        auto& work = **it;
        if (work.owner.alive()) work.step(until);
        if (work.result || !work.owner.alive()) {
            ended.push_back(std::move(*it));
            it = work_.erase(it);
        } else {
            ++it;
        }
    }
    // Called after the loop, because a callback may call unzip() and so change `work_`. The owner
    // is asked again, as an earlier callback may have ended it.
    for (auto& work : ended) {
        if (work->owner.alive()) work->onDone(*work->result);
    }
}

}  // namespace fivefold
