#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fivefold {

struct ContactItem {
    std::string label;
    std::filesystem::path picture;
    /// When given, `label` is an id that always shows and the name follows it, ended by "…" where it is too long.
    std::string name{};
};

/// An item's label as a tile `width` pixels wide shows it: "<id> <name>", the name ended by "…" where the whole is too
/// wide and the id always whole; a label without a name keeps its end, where file names differ.
std::string contactLabel(const ContactItem& item, int width);

/// An overview picture: each picture shrunk into a tile of `tile` pixels, labelled, on the dark ground of the
/// interface, under a title. Pictures on a checker show where they are transparent.
void writeContactSheet(const std::filesystem::path& file, std::string_view title, const std::vector<ContactItem>& items,
                       int tile = 180, int columns = 8);

struct ContactRow {
    std::string label;
    std::vector<std::filesystem::path> pictures;
};

/// One row a line, pictures at their own size side by side after the label, for things best seen unshrunk.
void writeContactList(const std::filesystem::path& file, std::string_view title, const std::vector<ContactRow>& rows);

}  // namespace fivefold
