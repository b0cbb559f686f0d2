#pragma once

#include <optional>
#include <string>

#include "engine/ports/device.h"

namespace fivefold {

/// The computer: its name and model from the system, the screen saver and the browser.
class DesktopDevice final : public Device {
public:
    /// `platformName` replaces the system's name, as --platform asks.
    explicit DesktopDevice(std::optional<std::string> platformName = std::nullopt);

    std::string platformName() const override { return platformName_; }
    std::string model() const override { return model_; }
    void keepAwake(bool awake) override;
    bool openUrl(std::string_view url) override;

private:
    std::string platformName_;
    std::string model_;
};

/// Whether `url` is an http or https address that a browser may be given.
bool browsable(std::string_view url);

}  // namespace fivefold
