/*
 * Plays generated sounds through SDL without real audio hardware. The fixture selects SDL's dummy
 * driver through the environment, writes one valid and one damaged file, and then opens the audio.
 * A derived fixture asks for a driver that does not exist, to check that the game can carry on
 * without sound.
 */
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/folderAssetFiles.h"
#include "platform/desktop/sdlAudio.h"
#include "support/folders.h"

namespace fivefold {
namespace {

/// A second of quiet mono sound at 22050 Hz, as a WAV file.
std::string quietWave() {
    const std::uint32_t samples = 22050;
    std::string wave = "RIFF";
    // Writes the lowest byte first, as WAV needs: 22050 is 0x5622 and becomes 22 56 00 00.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave += static_cast<char>(value >> (8 * i) & 0xff);
    };
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 2 bytes per sample.
    put(36 + samples * 2, 4);
    wave += "WAVEfmt ";
    // A 16 byte format chunk: PCM, one channel, 22050 samples and so 44100 bytes a second, 2 bytes
    // per sample, 16 bits.
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    wave += "data";
    put(samples * 2, 4);
    wave += std::string(samples * 2, '\0');
    return wave;
}

struct SdlAudioTest : testing::Test {
    // The driver is a constructor argument so that a derived fixture can choose it before the
    // audio opens.
    explicit SdlAudioTest(const char* driver = "dummy") {
        // Has to be set before SdlAudio is created, as SDL reads it when audio starts.
        setenv("SDL_AUDIODRIVER", driver, 1);
        SDL_Init(0);
        std::filesystem::create_directories(temp.path() / "appDownload" / "audio");
        std::ofstream(temp.path() / "appDownload/audio/hit.wav", std::ios::binary) << quietWave();
        std::ofstream(temp.path() / "appDownload/audio/broken.wav") << "RIFF but no more";
        audio = std::make_unique<SdlAudio>(assets);
    }
    ~SdlAudioTest() override {
        // Members are destroyed only after this body, so without the reset the audio would close
        // after SDL_Quit.
        audio.reset();
        SDL_Quit();
        // Keeps the choice of driver from leaking into later tests of the same process.
        unsetenv("SDL_AUDIODRIVER");
    }

    test::TempFolder temp;
    FolderAssetFiles assets{temp.path(), temp.path()};
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, PlaysOnChannelsThatAreNeverNamedTwice) {
    ASSERT_FALSE(audio->silent());
    auto hit = audio->load("appDownload/audio/hit.wav");
    ASSERT_TRUE(hit);
    const auto first = audio->play(hit, 0);
    // Loops without end, so it is still playing when its sound is let go below.
    const auto looping = audio->play(hit, Audio::forever);
    // Asserted, because the names are dereferenced next.
    ASSERT_TRUE(first && looping);
    EXPECT_NE(*first, *looping);
    audio->stop(*first);
    audio->stop(*first);  // a stale name stops nothing else
    audio->pauseAll();
    EXPECT_TRUE(audio->play(hit, 2));  // later sounds play
    audio->resumeAll();
    // Letting go of a sound ends its playbacks, and nothing reads it afterwards.
    hit.reset();
    // The name outlives its sound, and stopping it must do no harm.
    audio->stop(*looping);
    audio->stopAll();
}

TEST_F(SdlAudioTest, MissingOrDamagedSoundsAreNothing) {
    EXPECT_FALSE(audio->load("appDownload/audio/absent.wav"));
    EXPECT_FALSE(audio->load("appDownload/audio/broken.wav"));
    EXPECT_FALSE(audio->load("../hit.wav"));
    // Playing a null sound gives no channel, so a failed load can be passed straight on.
    EXPECT_FALSE(audio->play(nullptr, 0));
}

struct NoAudioDeviceTest : SdlAudioTest {
    NoAudioDeviceTest() : SdlAudioTest("no-such-device") {}
};

TEST_F(NoAudioDeviceTest, TheGameRunsSilent) {
    EXPECT_TRUE(audio->silent());
    // A sound that is there is not taken for missing, but plays nowhere.
    const auto hit = audio->load("appDownload/audio/hit.wav");
    EXPECT_TRUE(hit);
    // No channel is named, so callers have to expect an empty result even for a sound that loaded.
    EXPECT_FALSE(audio->play(hit, 0));
    EXPECT_FALSE(audio->load("appDownload/audio/absent.wav"));
    // With no device these must simply return.
    audio->stopAll();
    audio->pauseAll();
    audio->resumeAll();
}

}  // namespace
}  // namespace fivefold
