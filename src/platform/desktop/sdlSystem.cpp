#include "platform/desktop/sdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>
#include <malloc.h>

#include "platform/core/platformError.h"

namespace fivefold {

namespace {

// Pixels of a picture above this size get pages of their own, which go back to the system when it is released. The
// allocator would otherwise raise its bound to the largest picture freed so far and keep later ones in its heap,
// where a battle's sheets stay resident after the battle.
constexpr int ownPagesFrom = 256 * 1024;
// One heap for every thread. The game runs on one thread; the download, unpacking and start-up workers would each
// keep an arena of their own, whose freed blocks the game never reuses, and which grew the game's memory over rounds
// of menu and battle.
constexpr int arenas = 1;

}  // namespace

SdlSystem::SdlSystem(bool video) {
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
    mallopt(M_ARENA_MAX, arenas);
    // Closing, SIGINT and SIGTERM all arrive as one quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    if (SDL_Init(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) != 0) {
        throw PlatformError(fmt::format("no display: {}", SDL_GetError()));
    }
    // SDL falls back to drawing nowhere when there is no display; the game must not run unseen.
    const char* driver = video ? SDL_GetCurrentVideoDriver() : nullptr;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcmp(asked, driver) == 0)) {
        SDL_Quit();
        throw PlatformError("no display: set DISPLAY or WAYLAND_DISPLAY to the desktop's");
    }
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) {
        SDL_Quit();
        throw PlatformError(fmt::format("cannot read pictures: {}", IMG_GetError()));
    }
    if (TTF_Init() != 0) {
        IMG_Quit();
        SDL_Quit();
        throw PlatformError(fmt::format("cannot draw text: {}", TTF_GetError()));
    }
}

SdlSystem::~SdlSystem() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void returnFreeMemory() {
    malloc_trim(0);
}

}  // namespace fivefold
