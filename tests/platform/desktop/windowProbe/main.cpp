// A window that reports on its standard output what it hears, for the test that clicks it under Xvfb.
#include <cmath>
#include <cstdio>

#include <fmt/core.h>

#include "platform/core/folderAssetFiles.h"
#include "platform/core/platformError.h"
#include "platform/desktop/desktopWindow.h"
#include "platform/desktop/sdlSystem.h"

namespace fivefold {
namespace {

// Prints one line per event it receives, so that another process can follow the window through a
// pipe. It keeps no state but a frame counter and never ends the run itself.
class ReportingClient final : public HostClient {
public:
    void touch(const TouchInput& input) override {
        // Indexed by the phase's number, so the order has to match the enumerators.
        static constexpr const char* phases[] = {"began", "moved", "ended", "cancelled"};
        say("touch {} {} {}", phases[static_cast<int>(input.phase)], std::lround(input.point.x),
            std::lround(input.point.y));
    }
    void wheel(const WheelInput&) override {}
    void key(const KeyInput& input) override { say("key {} {}", input.name, input.down ? "down" : "up"); }
    void text(const TextInput& input) override { say("text {}", input.committed); }
    void system(SystemEvent event) override {
        // Bound to the order of SystemEvent in the same way.
        static constexpr const char* names[] = {"start", "suspend", "resume", "exit"};
        say("{}", names[static_cast<int>(event)]);
    }
    void frame(Millis) override {
        // The equality makes this a single line, printed at the second frame and never again.
        if (++frames_ == 2) say("drawn");
    }
    // Fills the whole 576 by 1024 content area with one colour.
    void draw(Canvas& canvas) override { canvas.draw({.source = {0, 0, 576, 1024}, .color = Color::rgb(0x283070)}); }
    // The client never asks to stop, so the end has to come from the window.
    bool running() const override { return true; }

private:
    template <class... Arguments>
    void say(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        fmt::print(format, std::forward<Arguments>(arguments)...);
        fmt::print("\n");
        // Output to a pipe is buffered in blocks. Without the flush a reader waiting for a line
        // would not get it in time.
        std::fflush(stdout);
    }

    int frames_ = 0;
};

}  // namespace
}  // namespace fivefold

int main(int argc, char** argv) {
    using namespace fivefold;
    return runReportingFailure("platformWindowProbe", [&] {
        // Created first and so destroyed last, after the window and the font.
        SdlSystem sdl(true);
        SystemFont font;
        // Both folders are the working directory.
        FolderAssetFiles assets(".", ".");
        // Only the first argument is looked at. Wrapping the literal in std::string compares the
        // text, not two pointers.
        DesktopWindow window(assets, font,
                             {.title = "Fivefold probe", .software = argc > 1 && argv[1] == std::string("--software")});
        ReportingClient client;
        return window.run(client, {});
    });
}
