#pragma once

#include <string>
#include <string_view>

namespace fivefold {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string platformName() const = 0;
    virtual std::string model() const = 0;

    /// Keeps the screen from going idle.
    virtual void keepAwake(bool awake) = 0;
    /// Opens an http or https address in the browser; refuses anything else.
    virtual bool openUrl(std::string_view url) = 0;
};

}  // namespace fivefold
