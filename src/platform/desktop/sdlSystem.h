#pragma once

namespace fivefold {

/// SDL with its picture and text libraries, for as long as this object lives. Throws PlatformError without them.
class SdlSystem {
public:
    /// `video` false for work without a display, such as offscreen drawing.
    explicit SdlSystem(bool video);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
};

}  // namespace fivefold
