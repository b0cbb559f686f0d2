/*
 * Keeps one set of sounds loaded at a time, found by key, plus one loose music file that is loaded
 * by path. Music and effects have separate switches in audioSet and separate remembered channels,
 * which lets a new piece replace the old one without cutting off effects. Changing the set stops
 * all playback and drops both the set and the loose file before anything new is loaded.
 */
#include "gameScene/shared/gameSounds.h"

#include <array>
#include <utility>

namespace fivefold {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// The button sound ships; every other file lies in the downloaded folder.
constexpr std::array menuSet{
    Entry{"buttonAudio", "button/button.wav"},         Entry{"gashaponAudio", "appDownload/audio/gashapon.wav"},
    Entry{"music8", "appDownload/audio/music8.wav"},   Entry{"music9", "appDownload/audio/music9.wav"},
    Entry{"music10", "appDownload/audio/music10.wav"}, Entry{"menu", "appDownload/audio/music11.wav"},
    Entry{"ga01", "appDownload/audio/ga01.wav"},       Entry{"ga02", "appDownload/audio/ga02.wav"},
    Entry{"ga03", "appDownload/audio/ga03.wav"},       Entry{"str", "appDownload/audio/str.wav"},
};

// Some keys, such as "buttonAudio" and "music8", stand in both sets, so code that plays them works
// under either.
constexpr std::array battleSet{
    Entry{"buttonAudio", "button/button.wav"},
    Entry{"music1", "appDownload/audio/music1.wav"},
    Entry{"music2", "appDownload/audio/music2.wav"},
    Entry{"music3", "appDownload/audio/music3.wav"},
    Entry{"music4", "appDownload/audio/music4.wav"},
    Entry{"music5", "appDownload/audio/music5.wav"},
    Entry{"music6", "appDownload/audio/music6.wav"},
    Entry{"music7", "appDownload/audio/music7.wav"},
    Entry{"music8", "appDownload/audio/music8.wav"},
    Entry{"music9", "appDownload/audio/music9.wav"},
    Entry{"music10", "appDownload/audio/music10.wav"},
    Entry{"normalAttack", "appDownload/audio/hit.wav"},
    Entry{"critAttack", "appDownload/audio/crit.wav"},
    Entry{"avoidAttack", "appDownload/audio/avoid.wav"},
    Entry{"cutinaudio", "appDownload/audio/cutin.wav"},
    Entry{"openaudio", "appDownload/audio/open.wav"},
    Entry{"openteamaudio", "appDownload/audio/openteam.wav"},
    Entry{"select", "appDownload/audio/select.wav"},
    Entry{"levelup", "appDownload/audio/levelup.wav"},
};

}  // namespace

// The old set has to go first: emplace keeps an existing entry, so leftovers would stay beside the
// new sounds.
void GameSounds::setMusic(SoundSet set) {
    disposeMusic();
    // Generic because the two tables are arrays of different lengths and therefore of different
    // types.
    const auto load = [this](const auto& entries) {
        for (const auto& [key, file] : entries) sounds_.emplace(std::string(key), audio_.load(file));
    };
    if (set == SoundSet::menu) {
        load(menuSet);
    } else {
        load(battleSet);
    }
}

// Playback stops before the sounds are let go.
void GameSounds::disposeMusic() {
    stopAll();
    sounds_.clear();
    releaseMusicFile();
}

// The channels are forgotten too, so that playMusic() doesn't later stop a channel that this call
// has already ended.
void GameSounds::stopAll() {
    audio_.stopAll();
    musicChannel_.reset();
    soundChannel_.reset();
}

// An unknown key or a switched-off sound is passed over silently. The remembered channel changes
// only when playing yields a new one.
void GameSounds::soundPlay(std::string_view key, int loops) {
    const auto found = sounds_.find(key);
    if (found == sounds_.end() || !audioSet.sound) return;
    if (const auto channel = audio_.play(found->second, loops)) soundChannel_ = channel;
}

// An unknown key leaves the current music running.
void GameSounds::musicPlay(std::string_view key, int loops) {
    const auto found = sounds_.find(key);
    if (found != sounds_.end()) playMusic(found->second, loops);
}

void GameSounds::musicPlayFile(std::string_view file, int loops) {
    // Tested here as well as in playMusic(), so that no file is loaded while music is off.
    if (!audioSet.music) return;
    prepareMusicFile(file);
    playMusic(looseMusic_, loops);
}

void GameSounds::prepareMusicFile(std::string_view file) {
    // The file already held is reused, so preparing it ahead spares musicPlayFile() the load.
    if (looseMusic_ && looseFile_ == file) return;
    looseMusic_ = audio_.load(file);
    looseFile_ = file;
}

void GameSounds::releaseMusicFile() {
    stopAll();
    looseMusic_.reset();
    looseFile_.clear();
}

// With a remembered channel only that one is stopped and effects play on; without one everything
// is stopped, effects included. With music switched off it returns before touching either.
void GameSounds::playMusic(const std::shared_ptr<Sound>& sound, int loops) {
    if (!audioSet.music) return;
    if (musicChannel_) {
        audio_.stop(*musicChannel_);
    } else {
        audio_.stopAll();
    }
    musicChannel_ = audio_.play(sound, loops);
}

}  // namespace fivefold
