/*
 * Places the input method's box, switches SDL's text input on and off, and reads the clipboard.
 */
#include "platform/desktop/sdlTextEntry.h"

#include <cmath>

#include <SDL.h>

namespace fivefold {

void SdlTextEntry::start(const Rect& area) {
    const Rect place = toWindow_.apply(area);
    SDL_Rect rect{static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y)),
                  static_cast<int>(std::lround(place.width)), static_cast<int>(std::lround(place.height))};
    // Set before input starts, so the candidate box has its place from the beginning.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextEntry::stop() {
    SDL_StopTextInput();
}

std::optional<std::string> SdlTextEntry::clipboard() const {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string copy = text;
    // SDL allocated the text, so SDL_free must release it.
    SDL_free(text);
    return copy;
}

}  // namespace fivefold
