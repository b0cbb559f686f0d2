/*
 * Finds a regular and a bold face through fontconfig, opens them at the sizes asked for, and draws
 * wrapped text onto a surface. Both `lines` and `render` turn the style into pixels in the same
 * way and go through `wrap`, so the lines reported are the lines drawn. `wrap` splits the text at
 * line breaks and `wrapParagraph` fits each piece to the width by measuring it with the font.
 * Opened fonts are cached and stay open until the object goes.
 */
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
    // Both substitutions have to come before FcFontMatch: they apply the configuration's rules and
    // fill in what the pattern leaves open.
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
        // The file name belongs to `found`, so it is copied into the result before that pattern is
        // destroyed.
        face = FaceMatch{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(found);
    return face;
}

bool breaksAround(char32_t c) {
    // Lines may break beside characters from U+2E80 on, except the full-width forms U+FF01 to
    // U+FF5E, of which just the comma and the full stop count. So U+4E2D allows a break, while a
    // full-width letter such as U+FF21 holds together like a Latin word.
    return c >= 0x2e80 && !(c >= 0xff01 && c <= 0xff5e && c != 0xff0c && c != 0xff0e);
}

void fadeSurface(SDL_Surface& surface, float alpha) {
    for (int row = 0; row < surface.h; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + row * surface.pitch);
        for (int column = 0; column < surface.w; ++column) {
            // Only the top byte changes, as the colours are not multiplied by alpha: at 0.5 an
            // opacity of 200 becomes 100.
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
    // A missing bold face is no error: the regular one stands in, and `font` sees that the two are
    // equal.
    bold_ = bold ? Face{bold->file, bold->index} : regular_;
}

SystemFont::~SystemFont() {
    // TTF_CloseFont needs SDL_ttf still running, so this object must go before the SdlSystem does.
    for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* SystemFont::font(int pixels, bool bold, int outline) {
    // The outline is part of the key because it is a setting of the opened font: changing it on a
    // shared one would alter the fill text too.
    const auto key = std::tuple(pixels, bold, outline);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const Face& face = bold ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
    if (!font) throw PlatformError(fmt::format("cannot open the font {}: {}", face.file, TTF_GetError()));
    // A face without a bold weight of its own is made bold by the renderer.
    if (bold && bold_.file == regular_.file && bold_.index == regular_.index) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

std::vector<std::string> SystemFont::wrap(std::string_view text, TTF_Font* font, int width) {
    std::vector<std::string> lines;
    const std::u32string all = utf8::decode(text);
    std::size_t paragraph = 0;
    // `<=` lets an empty text give one empty line, and "a\n" give "a" and an empty line after it.
    while (paragraph <= all.size()) {
        std::size_t stop = all.find(U'\n', paragraph);
        if (stop == std::u32string::npos) stop = all.size();
        wrapParagraph(std::u32string_view(all).substr(paragraph, stop - paragraph), font, width, lines);
        paragraph = stop + 1;
    }
    return lines;
}

void SystemFont::wrapParagraph(std::u32string_view text, TTF_Font* font, int width, std::vector<std::string>& lines) {
    // `at` is the index of the character that would begin the next line and must be at least 1,
    // because the one before it is read. The marks are tested first, so they win over a space or a
    // Chinese character beside them.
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
        // The longest run from `start` that fits, cut back to the last break in it; one character at least.
        std::size_t end = start;
        // 0 stands for no break found; a break counts only when it lies beyond `start`.
        std::size_t lastBreak = 0;
        while (end < text.size()) {
            // A width of 0 or less sets no limit. The first character is taken without measuring,
            // so every line moves forward even when the width is too small for it.
            if (width > 0 && end > start &&
                lineWidth(font, utf8::encode(text.substr(start, end + 1 - start))) > width) {
                break;
            }
            ++end;
            if (end < text.size() && breakable(end)) lastBreak = end;
        }
        // If "hello wo" fits but "hello wor" does not, `end` is 8 and the last break 6, so the
        // next line starts at "world". Without a break the word is cut where it stops fitting.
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
        // Five Chinese characters at a width of four first give starts 0 and 4; moving the last
        // start to 3 makes lines of three and two.
        if (alone && trimmed(before, last).size() >= 3 && breakable(last - 1)) starts.back() = last - 1;
    }
    for (std::size_t line = 0; line < starts.size(); ++line) {
        // A line's range runs to the next start and so includes the spaces skipped at the break,
        // which `trimmed` takes off.
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
        lines.push_back(utf8::encode(trimmed(starts[line], end)));
    }
}

std::vector<std::string> SystemFont::lines(std::string_view text, const TextStyle& style, double scale) {
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    return wrap(text, font(pixels, style.bold, 0), static_cast<int>(std::lround(style.width * scale)));
}

SurfacePointer SystemFont::render(std::string_view text, const TextStyle& style, double scale) {
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    const int outline = static_cast<int>(std::lround(style.outline * scale));
    TTF_Font* fill = font(pixels, style.bold, 0);
    // The wrap width leaves the outline out; the canvas is widened for it afterwards, so an
    // outline does not change where lines break.
    const int wrapWidth = static_cast<int>(std::lround(style.width * scale));
    const auto lines = wrap(text, fill, wrapWidth);
    const int skip = TTF_FontLineSkip(fill);
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, lineWidth(fill, line));
    // A set width is kept even when the lines are shorter, which gives the alignment its room. A
    // width of 100 and an outline of 1 at scale 2 make 200 + 4 = 204 pixels.
    const int width = (wrapWidth > 0 ? wrapWidth : widest) + 2 * outline;
    const int height = static_cast<int>(lines.size()) * skip + 2 * outline;
    SurfacePointer canvas(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) throw PlatformError(fmt::format("out of memory for a text: {}", SDL_GetError()));
    SDL_FillRect(canvas.get(), nullptr, 0);
    const auto colour = [](float part) { return static_cast<Uint8>(std::lround(std::clamp(part, 0.f, 1.f) * 255)); };
    const SDL_Color ink{colour(style.color.red), colour(style.color.green), colour(style.color.blue), 255};
    const SDL_Color edge{20, 16, 28, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line keeps its height through `i`, but SDL_ttf reports an error for text of no
        // width.
        if (lines[i].empty()) continue;
        const int lineLeft = style.align == Align::left     ? 0
                             : style.align == Align::centre ? (width - 2 * outline - lineWidth(fill, lines[i])) / 2
                                                            : width - 2 * outline - lineWidth(fill, lines[i]);
        const int top = static_cast<int>(i) * skip;
        if (outline > 0) {
            SurfacePointer dark(TTF_RenderUTF8_Blended(font(pixels, style.bold, outline), lines[i].c_str(), edge));
            SDL_Rect place{lineLeft, top, 0, 0};
            // Copied, not blended: the canvas is clear, and blending would darken the soft edges.
            if (dark) SDL_SetSurfaceBlendMode(dark.get(), SDL_BLENDMODE_NONE);
            if (dark) SDL_BlitSurface(dark.get(), nullptr, canvas.get(), &place);
        }
        SurfacePointer glyphs(TTF_RenderUTF8_Blended(fill, lines[i].c_str(), ink));
        if (!glyphs) continue;
        SDL_SetSurfaceBlendMode(glyphs.get(), outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // The outlined glyphs reach `outline` pixels further on each side, so the fill is set in
        // by that much to sit in their middle.
        SDL_Rect place{lineLeft + outline, top + outline, 0, 0};
        SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &place);
    }
    // Fading comes last, over fill and outline together; faded one by one, the outline would show
    // through the fill.
    if (style.color.alpha < 1) fadeSurface(*canvas, style.color.alpha);
    return canvas;
}

}  // namespace fivefold
