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

/// Hands the pages that the allocator holds free back to the system: once a battle has been torn down, its freed
/// blocks would otherwise stay resident between the pieces still in use.
void returnFreeMemory();

}  // namespace fivefold
