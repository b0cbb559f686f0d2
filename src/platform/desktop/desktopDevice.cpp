#include "platform/desktop/desktopDevice.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

extern char** environ;

namespace fivefold {

namespace {

std::string trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

/// The maker's product name where the firmware gives one, else the kind of processor.
std::string systemModel() {
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    if (product && std::getline(product, name) && !trimmed(name).empty()) return trimmed(name);
    utsname system{};
    return uname(&system) == 0 ? system.machine : "unknown";
}

}  // namespace

bool browsable(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool scheme = lower.starts_with("http://") || lower.starts_with("https://");
    const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7f; });
    return scheme && plain && url.size() > (lower.starts_with("https") ? 8u : 7u);
}

DesktopDevice::DesktopDevice(std::optional<std::string> platformName)
    : platformName_(platformName ? *platformName : SDL_GetPlatform()), model_(systemModel()) {}

void DesktopDevice::keepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool DesktopDevice::openUrl(std::string_view url) {
    if (!browsable(url)) return false;
    // The address goes to the opener as one argument, never through a shell.
    std::string program = "xdg-open";
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        fmt::print(stderr, "cannot open a browser\n");
        return false;
    }
    // Reaped aside, so that no zombie stays behind; the opener returns at once.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace fivefold
