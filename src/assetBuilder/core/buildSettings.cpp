/*
 * Maps languages to their package keys and Pango tags, and builds the relative paths under which
 * output files are placed.
 */
#include "assetBuilder/core/buildSettings.h"

#include <fmt/format.h>

namespace fivefold {

std::string_view languageKey(Language language) {
    switch (language) {
        case Language::tra: return "tra";
        case Language::chs: return "chs";
        case Language::eng: return "eng";
    }
    // Reached only by a value outside the enum, such as Language(0), which is treated as English.
    return "eng";
}

std::string_view pangoLanguage(Language language) {
    switch (language) {
        case Language::tra: return "zh-tw";
        case Language::chs: return "zh-cn";
        case Language::eng: return "en";
    }
    return "en";
}

std::string BuildSettings::shipped(std::string_view file) const {
    return fmt::format("shipped/{}", file);
}

std::string BuildSettings::common(std::string_view file) const {
    return fmt::format("download/common/{}", file);
}

// For chs and "a.png" this gives "download/chs/a.png".
std::string BuildSettings::localised(Language language, std::string_view file) const {
    return fmt::format("download/{}/{}", languageKey(language), file);
}

}  // namespace fivefold
