#pragma once

#include "engine/core/clock.h"
#include "engine/core/scheduler.h"
#include "engine/ports/device.h"
#include "engine/ports/fileStore.h"
#include "engine/ports/push.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/datahandle/savedFiles.h"
#include "gameFunction/datahandle/serverLink.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameFunction/player/gameSet.h"

namespace fivefold {

/// The application's own version number on each platform key.
struct AppVersions {
    int android = 21;
    int ios = 17;
    int windows = 16;

    int of(std::string_view platformKey) const;
};

/// What the shell's calls work with; app builds one. `push` is null where the platform has none.
struct DataPorts {
    ServerLink& link;
    SavedFiles& saved;
    Scheduler& scheduler;
    const Clock& clock;
    Device& device;
    Push* push;
    const Catalogue& catalogue;
    const GameSet& gameSet;
    ShellRecords& records;
    AppVersions appVersion{};

    FileStore& files() { return saved.files(); }
    DeviceInfo deviceInfo() const { return {device.model(), device.platformName()}; }
};

/// "ios", "windows" or "android" from the platform name.
std::string platformKey(std::string_view platformName);

}  // namespace fivefold
