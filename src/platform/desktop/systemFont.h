#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "engine/ports/graphics.h"
#include "platform/desktop/sdlPicture.h"

namespace fivefold {

/// The system's Noto Sans CJK, found through fontconfig: Latin and both Chinese scripts, regular and bold.
class SystemFont {
public:
    /// Throws PlatformError when fontconfig finds no font.
    SystemFont();
    ~SystemFont();
    SystemFont(const SystemFont&) = delete;
    SystemFont& operator=(const SystemFont&) = delete;

    /// The text in ARGB8888 at `scale` pixels to the unit, wrapped and aligned as the style says.
    SurfacePointer render(std::string_view text, const TextStyle& style, double scale);

    /// The lines that `render` draws.
    std::vector<std::string> lines(std::string_view text, const TextStyle& style, double scale);

    /// Where each line of `text` ends, for the style's width in pixels: breaks fall at spaces and around Chinese
    /// characters, and at line breaks in the text; a closing mark never begins a line, an opening one never ends
    /// one, and a Chinese character is not left alone on a paragraph's last line.
    std::vector<std::string> wrap(std::string_view text, TTF_Font* font, int width);

private:
    struct Face {
        std::string file;
        long index = 0;
    };
    TTF_Font* font(int pixels, bool bold, int outline);
    void wrapParagraph(std::u32string_view text, TTF_Font* font, int width, std::vector<std::string>& lines);

    Face regular_;
    Face bold_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace fivefold
