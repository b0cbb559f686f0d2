#pragma once

#include "engine/ports/host.h"

namespace fivefold {

/// SDL's text input: typed and composed text arrives as TextInput through the window loop.
class SdlTextEntry final : public TextEntry {
public:
    /// `toWindow` maps content units to window points, for the input method's candidate box.
    void setView(const Transform& toWindow) { toWindow_ = toWindow; }

    void start(const Rect& area) override;
    void stop() override;
    std::optional<std::string> clipboard() const override;

private:
    Transform toWindow_;
};

}  // namespace fivefold
