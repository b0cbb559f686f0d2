// fivefold: the game in a window, with the bundled server unless told of another.
#include <array>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <fmt/core.h>

#include "app/appOptions.h"
#include "app/game.h"
#include "app/startData.h"
#include "platform/core/curlHttp.h"
#include "platform/core/diskFileStore.h"
#include "platform/core/folderAssetFiles.h"
#include "platform/core/openSslDigest.h"
#include "platform/core/zipUnzipper.h"
#include "platform/desktop/desktopDevice.h"
#include "platform/desktop/desktopWindow.h"
#include "platform/desktop/sdlAudio.h"
#include "platform/desktop/sdlSystem.h"

namespace {

// The bytes are copied with memcpy because a string's buffer promises no alignment for a 64-bit
// integer. The source must deliver all eight bytes, as the copy reads that many.
std::uint64_t freshSeed() {
    const std::string bytes = fivefold::secureRandomBytes(8);
    std::uint64_t seed = 0;
    std::memcpy(&seed, bytes.data(), sizeof seed);
    return seed;
}

// Locals are destroyed in reverse order, so the game goes first, while the ports it refers to
// still exist. Keep it declared after all of them.
int play(const fivefold::AppOptions& options) {
    using namespace fivefold;
    auto reading = loadStartData(options);
    DiskFileStore documents(options.documents);
    FolderAssetFiles assets(shippedFolder(), options.documents);
    SdlSystem sdl(true);
    SystemFont font;
    DesktopWindow window(assets, font, {});
    SdlAudio audio(assets);
    CurlHttp http(documents);
    ZipUnzipper unzipper(documents);
    DesktopDevice device(options.platform);
    OpenSslDigest digest;
    SystemClock clock;
    SeededRandom random(freshSeed());
    StartData data = reading.get();
    // The braces fill GamePorts and the nested OutsidePorts by position, so their order must
    // follow the structs' fields. The second freshSeed call keeps the cosmetic source independent
    // of the random port.
    Game game({assets,
               window.graphics(),
               audio,
               window.textEntry(),
               {http, unzipper, documents, digest, random, clock, device}},
              data.catalogue, std::move(data.fonts), std::move(data.animSets), data.connection.settings, freshSeed());
    game.start();
    const std::array<BackgroundWork*, 2> work{&http, &unzipper};
    return window.run(game.stage(), work);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Fivefold"};
    fivefold::AppOptions options;
    fivefold::addAppOptions(app, options);
    // On a parse error or a help request this macro returns from main with its own exit code, so
    // play runs only with parsed options.
    CLI11_PARSE(app, argc, argv);
    // An exception from loading or from the running game unwinds play's locals before the message
    // is printed.
    try {
        return play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "fivefold: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
