/*
 * Checks the sounds on two levels. BuiltSounds builds the game's real art once and measures every
 * file: rate, peak, loudness and the seam of looped music. SoundBuild uses a tiny art folder
 * instead and builds it again after changes, to see what is redone, removed or refused. The list
 * in gameSounds() is compared in both directions: each name must exist, and each WAV file written
 * must be named.
 */
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/sound/level.h"
#include "assetBuilder/sound/soundBuilder.h"
#include "assetBuilder/sound/wavFile.h"
#include "support/folders.h"

namespace fivefold {
namespace {

namespace fs = std::filesystem;

/// Every sound the game loads: both sound sets, the front page's music, the skill and the story sounds.
std::vector<std::string> gameSounds() {
    // These two lie outside the audio folder that the other names share.
    std::vector<std::string> files = {"button/button.wav", "frontpage/music12.wav"};
    for (const char* name : {"gashapon", "ga01", "ga02", "ga03", "str", "hit", "crit", "avoid", "cutin", "open",
                             "openteam", "select", "levelup"}) {
        files.push_back("appDownload/audio/" + std::string(name) + ".wav");
    }
    for (int n = 1; n <= 11; ++n) files.push_back("appDownload/audio/music" + std::to_string(n) + ".wav");
    // The numbers have gaps here and in the story sounds below, so they are listed one by one.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16}) {
        files.push_back("appDownload/audio/skill/skill" + std::to_string(n) + ".wav");
    }
    for (int n : {1, 2, 4, 5, 6, 7, 15, 20}) {
        files.push_back("appDownload/audio/storyAudio/sound" + std::to_string(n) + ".wav");
    }
    return files;
}

/// The pieces that play looped: menu, battle, win page, the three story pieces and the title.
const std::set<std::string> loopedMusic = {"appDownload/audio/music3.wav",  "appDownload/audio/music4.wav",
                                           "appDownload/audio/music8.wav",  "appDownload/audio/music9.wav",
                                           "appDownload/audio/music10.wav", "appDownload/audio/music11.wav",
                                           "frontpage/music12.wav"};

// The slash belongs to the test: a file name has to start with "music", as in
// "frontpage/music12.wav".
bool isMusic(const std::string& file) {
    return file.find("/music") != std::string::npos;
}

// Binary mode keeps line-ending conversion from altering the bytes on platforms that do it.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The game's own sounds, built once for the whole suite.
class BuiltSounds : public testing::Test {
protected:
    // Called once before the first test of the suite. The tests only read the result, so they can
    // share it in any order.
    static void SetUpTestSuite() {
        folder_ = new test::TempFolder;
        buildSounds(test::sourceFolder() / "art/sound", folder_->path(), 8);
    }
    static void TearDownTestSuite() { delete folder_; }
    static fs::path out() { return folder_->path(); }

private:
    // A pointer, so that the folder lives from the suite's set-up to its tear-down and not for the
    // whole process.
    static inline test::TempFolder* folder_ = nullptr;
};

TEST_F(BuiltSounds, EverySoundTheGameNamesIsThereAt22050HzBelowFullScale) {
    for (const auto& file : gameSounds()) {
        SCOPED_TRACE(file);
        // Ends the test at a missing file, since the checks below need something to read.
        ASSERT_TRUE(fs::exists(out() / file));
        const ReadSound read = readWav(out() / file);
        EXPECT_EQ(read.rate, 22050);
        EXPECT_GT(read.sound.frames(), 0u);
        EXPECT_LT(peakOf(read.sound), 0.9);
        EXPECT_GT(peakOf(read.sound), 0.1);  // Not silent.
    }
}

TEST_F(BuiltSounds, MusicIsEquallyLoudAndEffectsAreEvenAmongThemselves) {
    for (const auto& file : gameSounds()) {
        SCOPED_TRACE(file);
        const Sound sound = readWav(out() / file).sound;
        // Music and effects are measured by different functions and against different targets, and
        // effects may stray twice as far.
        if (isMusic(file))
            EXPECT_NEAR(musicLevel(sound), musicTarget, 0.5);
        else
            EXPECT_NEAR(effectLevel(sound), effectTarget, 1.0);
    }
}

TEST_F(BuiltSounds, LoopedMusicLastsHalfAMinuteAndRunsOnIntoItsStartWithoutAClick) {
    for (const auto& file : loopedMusic) {
        SCOPED_TRACE(file);
        const Sound sound = readWav(out() / file).sound;
        // The conversion to double keeps the division from dropping the fraction. At 22050 frames
        // a second, half a minute is 661500 frames.
        EXPECT_GE(double(sound.frames()) / sampleRate, 30.0);
        const std::size_t frames = sound.frames();
        // The samples of the two sides alternate: frame 3 on side 1 is sample 3 * 2 + 1 = 7. Each
        // side is checked alone, as a click may occur in just one.
        for (std::size_t side = 0; side < 2; ++side) {
            const auto at = [&](std::size_t frame) { return sound.samples[frame * 2 + side]; };
            // The jump from the last sample to the first, against the biggest step the music takes near it.
            double biggest = 0;
            // Looks at the steps within the first and the last 2000 frames. At i = 1 these are
            // frames 0 to 1 and the last two of the piece.
            for (std::size_t i = 1; i < 2000; ++i) {
                biggest = std::max({biggest, double(std::abs(at(i) - at(i - 1))),
                                    double(std::abs(at(frames - i) - at(frames - i - 1)))});
            }
            const double seam = std::abs(at(0) - at(frames - 1));
            // Two limits are needed: loud music with big steps could hide a large jump from the
            // first one, so the second caps it outright.
            EXPECT_LE(seam, biggest) << "side " << side;
            EXPECT_LT(seam, 0.05) << "side " << side;
        }
    }
}

TEST_F(BuiltSounds, NothingIsWrittenThatTheGameDoesNotAskFor) {
    const std::vector<std::string> named = gameSounds();
    for (const auto& entry : fs::recursive_directory_iterator(out())) {
        if (entry.path().extension() != ".wav") continue;
        // Made relative and written with forward slashes on every platform, to match the names in
        // the list.
        const std::string relative = fs::relative(entry.path(), out()).generic_string();
        EXPECT_NE(std::find(named.begin(), named.end(), relative), named.end()) << relative;
    }
}

/// A small art folder of one score and one effect, for the build's own behaviour.
class SoundBuild : public testing::Test {
protected:
    // Both descriptions are valid, so a test can spoil or remove one and know that the other still
    // builds.
    void SetUp() override {
        write("music/tune.json", R"({"file": "appDownload/audio/tune.wav", "tempo": 240, "loop": true,
            "sections": {"A": 2}, "form": ["A"],
            "parts": [{"instrument": 0, "sections": {"A": "C4:1 E4 G4 C5 | G4+C5:4"}}]})");
        write("effects/blip.json", R"({"file": "button/blip.wav",
            "tones": [{"wave": "noise", "cutoff": [4000, 500], "decay": 0.1, "seed": 7}]})");
    }
    // Creates the missing folders and replaces an existing file, which lets a test change a
    // description by writing it again.
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((art.path() / file).parent_path());
        std::ofstream(art.path() / file) << text;
    }
    // Uses the same output folder at each call, so a second build meets what the first one left.
    void build() { buildSounds(art.path(), out.path(), 2); }

    test::TempFolder art, out;
};

TEST_F(SoundBuild, GivesTheSameBytesEachTimeAndRedoesOnlyWhatChanged) {
    build();
    const std::string tune = bytesOf(out.path() / "appDownload/audio/tune.wav");
    const std::string blip = bytesOf(out.path() / "button/blip.wav");
    const auto tuneTime = fs::last_write_time(out.path() / "appDownload/audio/tune.wav");

    // The sound is deleted and its description gains only a title. The build has to make it again,
    // and the noise, which has a fixed seed, must come out with the same bytes.
    fs::remove(out.path() / "button/blip.wav");
    write("effects/blip.json", R"({"file": "button/blip.wav",
        "tones": [{"wave": "noise", "cutoff": [4000, 500], "decay": 0.1, "seed": 7}], "title": "a click"})");
    build();
    // An unchanged time of writing shows that the tune was left alone; equal bytes would not tell
    // this from a second, identical build.
    EXPECT_EQ(fs::last_write_time(out.path() / "appDownload/audio/tune.wav"), tuneTime);
    EXPECT_EQ(bytesOf(out.path() / "button/blip.wav"), blip);

    test::TempFolder again;
    // A fresh folder forces a full build, and the different last argument must not affect the
    // bytes.
    buildSounds(art.path(), again.path(), 1);
    EXPECT_EQ(bytesOf(again.path() / "appDownload/audio/tune.wav"), tune);
}

TEST_F(SoundBuild, RemovesTheSoundOfADescriptionThatIsGone) {
    build();
    // Only the description is deleted; the build itself has to remove the sound that came from it
    // and keep the other.
    fs::remove(art.path() / "effects/blip.json");
    build();
    EXPECT_FALSE(fs::exists(out.path() / "button/blip.wav"));
    EXPECT_TRUE(fs::exists(out.path() / "appDownload/audio/tune.wav"));
}

TEST_F(SoundBuild, RefusesDescriptionsThatWriteOutsideTheOutputOrOverOneAnother) {
    // Three ways to be refused: climbing out of the output folder, an absolute path, and an ending
    // other than ".wav".
    for (const char* file : {"../escape.wav", "/tmp/escape.wav", "appDownload/audio/tune.ogg"}) {
        write("effects/blip.json",
              std::string(R"({"file": ")") + file + R"(", "tones": [{"wave": "sine", "decay": 0.1}]})");
        EXPECT_THROW(build(), BuildError) << file;
    }
    // A valid path, but the one that tune.json already writes to.
    write("effects/blip.json", R"({"file": "appDownload/audio/tune.wav", "tones": [{"wave": "sine"}]})");
    EXPECT_THROW(build(), BuildError);
}

TEST_F(SoundBuild, NamesTheDescriptionThatFails) {
    write("effects/blip.json", R"({"file": "button/blip.wav", "tones": [{"wave": "hum"}]})");
    try {
        build();
        FAIL();
    } catch (const BuildError& error) {
        // The index counts from zero, so the only tone of the description is tones[0].
        EXPECT_NE(std::string(error.what()).find("blip.json: tones[0].wave"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace fivefold
