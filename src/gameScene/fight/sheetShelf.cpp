/*
 * Reads sheet descriptors and builds image sheets on first request, then answers from two maps
 * keyed by base name. Building a sheet goes through the descriptor map, so both share one read of
 * the JSON.
 */
#include "gameScene/fight/sheetShelf.h"

#include "gameAnimSet/descriptorError.h"

namespace fivefold {

std::string downloaded(std::string_view name) {
    return std::string(downloadFolder) + std::string(name);
}

// A failed read is stored as an empty optional, so a missing or damaged file is not tried again.
// The returned pointer stays valid while the shelf lives, since map entries do not move when
// others are added.
const SheetDescriptor* SheetShelf::descriptor(std::string_view base) {
    auto found = read_.find(base);
    if (found == read_.end()) {
        const std::string file = root_ + std::string(base) + ".json";
        std::optional<SheetDescriptor> descriptor;
        if (const auto text = files_.read(file)) {
            try {
                descriptor = readSheetDescriptor(*text, file);
            } catch (const DescriptorError&) {
                files_.reportMissing(file);  // A damaged descriptor is a missing one: its sheet draws nothing.
            }
        }
        found = read_.emplace(std::string(base), std::move(descriptor)).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::shared_ptr<const ImageSheet> SheetShelf::sheet(Assets& assets, std::string_view base) {
    if (const auto found = sheets_.find(base); found != sheets_.end()) return found->second;
    const SheetDescriptor* frames = descriptor(base);
    const std::string file = root_ + std::string(base);
    auto sheet = assets.sheet(file + ".png", frames ? std::optional(frames->toSheet()) : std::nullopt, file + ".json");
    sheets_.emplace(std::string(base), sheet);
    return sheet;
}

// Frames come in the order of the names, repeats included, so the result can be shorter than the
// list but is never reordered.
std::vector<std::size_t> framesNamed(const Sheet& sheet, const std::vector<std::string>& names) {
    std::vector<std::size_t> frames;
    for (const auto& name : names)
        if (const auto index = sheet.getFrameIndex(name)) frames.push_back(*index);
    return frames;
}

}  // namespace fivefold
