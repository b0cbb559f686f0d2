/*
 * Builds an archive under a ".partial" name and renames it once it is complete, so a failed build
 * leaves no half-written file under the final name. Entries are sorted and given fixed times and
 * attributes before zip_close writes them. Errors met while the archive is open go through fail,
 * which discards it and throws.
 */
#include "assetBuilder/core/zipPackage.h"

#include <algorithm>
#include <fstream>

#include <zip.h>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

namespace {

/// 2020-01-01 00:00 UTC: a time within the range of zip's DOS dates.
constexpr time_t fixedTime = 1577836800;

[[noreturn]] void fail(const std::filesystem::path& archive, zip_t* zip, std::string_view what) {
    // The message is built first, since the error text belongs to the archive that zip_discard
    // frees.
    const std::string message = archive.string() + ": " + std::string(what) + ": " + zip_strerror(zip);
    zip_discard(zip);
    throw BuildError(message);
}

// Goes by the ending of the name inside the archive, in lower case only.
bool storedAsIs(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".ogg");
}

}  // namespace

void writeZip(const std::filesystem::path& archive, std::vector<ZipEntry> entries) {
    std::ranges::sort(entries, {}, &ZipEntry::name);
    std::filesystem::create_directories(archive.parent_path());
    const std::filesystem::path partial = archive.string() + ".partial";
    int error = 0;
    zip_t* zip = zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) throw BuildError(archive.string() + ": cannot be created");
    for (const auto& entry : entries) {
        zip_source_t* source = zip_source_file(zip, entry.file.c_str(), 0, -1);
        if (!source) fail(archive, zip, entry.file.string());
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            zip_source_free(source);
            fail(archive, zip, entry.name);
        }
        const auto at = zip_uint64_t(index);
        const bool store = storedAsIs(entry.name);
        if (zip_set_file_compression(zip, at, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : 6) != 0 ||
            zip_file_set_mtime(zip, at, fixedTime, 0) != 0 ||
            zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
            fail(archive, zip, entry.name);
        }
    }
    // The source files are read here, so one that cannot be read may fail only now.
    if (zip_close(zip) != 0) fail(archive, zip, "cannot be finished");
    if (entries.empty()) {
        // An archive without entries is its end record alone, which the library does not write.
        const char endRecord[22] = {'P', 'K', 5, 6};
        std::ofstream(partial, std::ios::binary).write(endRecord, sizeof endRecord);
    }
    std::filesystem::rename(partial, archive);
}

}  // namespace fivefold
