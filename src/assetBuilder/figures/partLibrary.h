#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fivefold {

/// One shape of a rig part: its SVG element, the palette role that colours it and its geometry attributes.
struct PartShape {
    std::string element;     ///< "path", "circle", "ellipse", "rect" or "polygon".
    std::string role;        ///< The class of the shape in its file: "skin", "hair", "line" ...
    std::string attributes;  ///< Everything but class and fill, as written.
};

struct Part {
    std::vector<PartShape> shapes;
};

/// The rig parts of art/figures/parts: one SVG file per part, "<slot>/<name>.svg", each shape on its own line.
class PartLibrary {
public:
    /// Reads every part below the folder; throws FigureError naming the file of a shape it cannot read.
    static PartLibrary load(const std::filesystem::path& folder);

    bool has(const std::string& slot, const std::string& name) const;
    /// The part, or an empty one when the slot has no such name (for optional halves such as a hair's back).
    const Part& get(const std::string& slot, const std::string& name) const;
    std::vector<std::string> names(const std::string& slot) const;

private:
    std::map<std::string, Part> parts_;  ///< By "slot/name".
};

/// Known palette roles; a shape of any other class is a fault in its file.
bool isPaletteRole(const std::string& role);

}  // namespace fivefold
