#include "platform/desktop/systemFont.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/utf8.h"
#include "platform/core/platformError.h"

namespace fivefold {

namespace {

/// One face covers both Chinese scripts; the simplified one is the common choice of shapes.
constexpr const char* family = "Noto Sans CJK SC";

struct FaceMatch {
    std::string file;
    long index = 0;
};

std::optional<FaceMatch> match(FcConfig* config, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    FcChar8* file = nullptr;
    int index = 0;
    std::optional<FaceMatch> face;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        face = FaceMatch{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(found);
    return face;
}

bool breaksAround(char32_t c) {
    return c >= 0x2e80 && !(c >= 0xff01 && c <= 0xff5e && c != 0xff0c && c != 0xff0e);
}

void fadeSurface(SDL_Surface& surface, float alpha) {
    for (int row = 0; row < surface.h; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + row * surface.pitch);
        for (int column = 0; column < surface.w; ++column) {
            const auto faded = static_cast<std::uint32_t>(std::lround((line[column] >> 24) * alpha));
            line[column] = (line[column] & 0x00ffffff) | faded << 24;
        }
    }
}

/// Marks that stay with the character before them.
bool closes(char32_t c) {
    return std::u32string_view(U"，。、？！：；）」』》〉】…").find(c) != std::u32string_view::npos ||
           std::u32string_view(U",.?!:;)]}%").find(c) != std::u32string_view::npos;
}

/// Marks that stay with the character after them.
bool opens(char32_t c) {
    return std::u32string_view(U"（「『《〈【“‘").find(c) != std::u32string_view::npos ||
           std::u32string_view(U"([{").find(c) != std::u32string_view::npos;
}

int lineWidth(TTF_Font* font, const std::string& line) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, &height);
    return width;
}

}  // namespace

SystemFont::SystemFont() {
    // A configuration of its own, which goes with this object, leaves nothing of fontconfig behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw PlatformError("fontconfig cannot start");
    const auto regular = match(config, false);
    const auto bold = match(config, true);
    FcConfigDestroy(config);
    if (!regular) throw PlatformError(fmt::format("no system font: install {}", family));
    regular_ = {regular->file, regular->index};
    bold_ = bold ? Face{bold->file, bold->index} : regular_;
}

SystemFont::~SystemFont() {
    for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* SystemFont::font(int pixels, bool bold) {
    const auto key = std::pair(pixels, bold);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const Face& face = bold ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
    if (!font) throw PlatformError(fmt::format("cannot open the font {}: {}", face.file, TTF_GetError()));
    // A face without a bold weight of its own is made bold by the renderer.
    if (bold && bold_.file == regular_.file && bold_.index == regular_.index) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

std::vector<std::string> SystemFont::wrap(std::string_view text, TTF_Font* font, int width) {
    std::vector<std::string> lines;
    const std::u32string all = utf8::decode(text);
    std::size_t paragraph = 0;
    while (paragraph <= all.size()) {
        std::size_t stop = all.find(U'\n', paragraph);
        if (stop == std::u32string::npos) stop = all.size();
        wrapParagraph(std::u32string_view(all).substr(paragraph, stop - paragraph), font, width, lines);
        paragraph = stop + 1;
    }
    return lines;
}

void SystemFont::wrapParagraph(std::u32string_view text, TTF_Font* font, int width, std::vector<std::string>& lines) {
    const auto breakable = [&](std::size_t at) {
        if (closes(text[at]) || opens(text[at - 1])) return false;
        return text[at] == U' ' || text[at - 1] == U' ' || breaksAround(text[at]) || breaksAround(text[at - 1]);
    };
    const auto trimmed = [&](std::size_t from, std::size_t to) {
        std::u32string_view line = text.substr(from, to - from);
        while (!line.empty() && line.back() == U' ') line.remove_suffix(1);
        return line;
    };
    std::vector<std::size_t> starts;  // Where each line begins; the last ends with the text.
    std::size_t start = 0;
    do {
        starts.push_back(start);
        // The longest run from `start` that fits, cut back to the last break in it; one character at least. A run
        // grows wider with every character, so the longest is found by halving.
        const auto fits = [&](std::size_t stop) {
            return width <= 0 || lineWidth(font, utf8::encode(text.substr(start, stop - start))) <= width;
        };
        std::size_t end = start + 1;
        if (fits(text.size())) {
            end = text.size();
        } else {
            std::size_t tooLong = text.size();
            while (tooLong - end > 1) {
                const std::size_t middle = end + (tooLong - end) / 2;
                (fits(middle) ? end : tooLong) = middle;
            }
        }
        std::size_t lastBreak = 0;
        for (std::size_t at = std::min(end, text.size() - 1); at > start && lastBreak == 0; --at)
            if (breakable(at)) lastBreak = at;
        if (end < text.size() && lastBreak > start) end = lastBreak;
        start = end;
        while (start < text.size() && text[start] == U' ') ++start;
    } while (start < text.size());
    // A Chinese character is not left alone on the last line: the line before gives it its last character, where
    // that line keeps two at least and may break there.
    if (starts.size() >= 2) {
        const std::size_t last = starts.back();
        const std::size_t before = starts[starts.size() - 2];
        const bool alone = text.size() - last == 1 && breaksAround(text[last]);
        if (alone && trimmed(before, last).size() >= 3 && breakable(last - 1)) starts.back() = last - 1;
    }
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
        lines.push_back(utf8::encode(trimmed(starts[line], end)));
    }
}

std::vector<std::string> SystemFont::lines(std::string_view text, const TextStyle& style, double scale) {
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    return wrap(text, font(pixels, style.bold), static_cast<int>(std::lround(style.width * scale)));
}

SurfacePointer SystemFont::render(std::string_view text, const TextStyle& style, double scale) {
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    const int outline = static_cast<int>(std::lround(style.outline * scale));
    TTF_Font* fill = font(pixels, style.bold);
    const int wrapWidth = static_cast<int>(std::lround(style.width * scale));
    const auto lines = wrap(text, fill, wrapWidth);
    const int skip = TTF_FontLineSkip(fill);
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, lineWidth(fill, line));
    const int width = (wrapWidth > 0 ? wrapWidth : widest) + 2 * outline;
    const int height = static_cast<int>(lines.size()) * skip + 2 * outline;
    const auto blank = [&] {
        SurfacePointer surface(
            SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) throw PlatformError(fmt::format("out of memory for a text: {}", SDL_GetError()));
        SDL_FillRect(surface.get(), nullptr, 0);
        return surface;
    };
    SurfacePointer canvas = blank();
    const auto colour = [](float part) { return static_cast<Uint8>(std::lround(std::clamp(part, 0.f, 1.f) * 255)); };
    const SDL_Color ink{colour(style.color.red), colour(style.color.green), colour(style.color.blue), 255};
    // With an outline the letters go onto a layer of their own first, which the rim is drawn around.
    SurfacePointer letters = outline > 0 ? blank() : nullptr;
    SDL_Surface* target = letters ? letters.get() : canvas.get();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int lineLeft = style.align == Align::left     ? 0
                             : style.align == Align::centre ? (width - 2 * outline - lineWidth(fill, lines[i])) / 2
                                                            : width - 2 * outline - lineWidth(fill, lines[i]);
        const int top = static_cast<int>(i) * skip;
        SurfacePointer glyphs(TTF_RenderUTF8_Blended(fill, lines[i].c_str(), ink));
        if (!glyphs) continue;
        // Copied, not blended: the layer is clear, and blending would darken the soft edges.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_Rect place{lineLeft + outline, top + outline, 0, 0};
        SDL_BlitSurface(glyphs.get(), nullptr, target, &place);
    }
    if (letters) {
        drawRim(*letters, *canvas, outline, SDL_Color{20, 16, 28, 255});
        SDL_SetSurfaceBlendMode(letters.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(letters.get(), nullptr, canvas.get(), nullptr);
    }
    if (style.color.alpha < 1) fadeSurface(*canvas, style.color.alpha);
    return canvas;
}

void drawRim(const SDL_Surface& letters, SDL_Surface& canvas, int radius, SDL_Color edge) {
    // The disc's offsets and how much of each pixel it covers, the last pixel soft.
    struct Tap {
        int dx, dy, cover;
    };
    std::vector<Tap> taps;
    for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
        for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
            const double cover = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            if (cover > 0) taps.push_back({dx, dy, static_cast<int>(std::lround(cover * 256))});
        }
    }
    // Nearest first: inside the letters the first tap already reaches full.
    std::stable_sort(taps.begin(), taps.end(),
                     [](const Tap& a, const Tap& b) { return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy; });
    const int w = letters.w;
    const int h = letters.h;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(letters.pixels) +
                                                                  y * letters.pitch);
        for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = line[x] >> 24;
    }
    const std::uint32_t colour = std::uint32_t{edge.r} << 16 | std::uint32_t{edge.g} << 8 | edge.b;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(canvas.pixels) + y * canvas.pitch);
        for (int x = 0; x < w; ++x) {
            int reach = 0;
            for (const Tap& tap : taps) {
                const int sx = x + tap.dx;
                const int sy = y + tap.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                reach = std::max(reach, alpha[static_cast<std::size_t>(sy) * w + sx] * tap.cover);
                if (reach >= 255 * 256) break;
            }
            line[x] = static_cast<std::uint32_t>(reach >> 8) << 24 | colour;
        }
    }
}

}  // namespace fivefold
