/*
 * Keeps files as text in a sorted map keyed by their full names. Folders have no entries of their
 * own: they exist as prefixes of file names, so checking, renaming and recursive deleting all go
 * through one prefix test.
 */
#pragma once

#include <map>
#include <string>

#include "engine/ports/fileStore.h"

namespace fivefold::test {

/// A documents folder in memory.
class MemoryFileStore final : public FileStore {
public:
    std::optional<std::string> read(std::string_view name) const override {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }

    bool write(std::string_view name, std::string_view text, WriteOptions options) override {
        // Refused before either map is touched, so the earlier text and options stay.
        if (full) return false;
        files[std::string(name)] = text;
        writeOptions[std::string(name)] = options;
        return true;
    }

    bool exists(std::string_view name) const override {
        for (const auto& [file, text] : files) {
            if (within(file, name)) return true;
        }
        return false;
    }

    bool rename(std::string_view from, std::string_view to) override {
        if (!exists(from) || exists(to)) return false;
        // Walks a copy, so that entries added under the new name are not visited in turn. Renaming
        // "a" to "b" turns "a/x" into "b" + "/x".
        for (const auto& [file, text] : decltype(files)(files)) {
            if (within(file, from)) files[std::string(to) + file.substr(from.size())] = text;
        }
        deleteMultipleDirectory(from);
        return true;
    }

    void deleteFile(std::string_view name) override { files.erase(std::string(name)); }

    void deleteMultipleDirectory(std::string_view name) override {
        std::erase_if(files, [&](const auto& entry) { return within(entry.first, name); });
    }

    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, WriteOptions> writeOptions;
    bool full = false;  ///< Every write fails.

private:
    // "save" covers "save" and "save/1", but not "save2".
    static bool within(std::string_view file, std::string_view name) {
        return file.starts_with(name) &&
               (file.size() == name.size() || name.ends_with('/') || file[name.size()] == '/');
    }
};

}  // namespace fivefold::test
