#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fivefold {

/// The three languages of captions, by the code that names their package.
enum class Language { tra = 1, chs = 2, eng = 3 };
inline constexpr std::array<Language, 3> languages = {Language::tra, Language::chs, Language::eng};

/// "tra", "chs", "eng": the keys of a caption's texts.
std::string_view languageKey(Language language);
/// What Pango calls the language, so that Chinese takes its own forms.
std::string_view pangoLanguage(Language language);

/// What every part of the build is told.
struct BuildSettings {
    std::filesystem::path artFolder;   ///< art/
    std::filesystem::path dataFolder;  ///< data/
    std::filesystem::path outFolder;   ///< Holds shipped/, packages/ and the work in between.
    std::vector<int> scales = {1};

    /// The file that ships with the application: "shipped/" + file.
    std::string shipped(std::string_view file) const;
    /// A file of every package, "appDownload/" + file inside it.
    std::string common(std::string_view file) const;
    /// A file of one language's package only.
    std::string localised(Language language, std::string_view file) const;
};

}  // namespace fivefold
