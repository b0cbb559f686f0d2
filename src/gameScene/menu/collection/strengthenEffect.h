#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/ports/assetFiles.h"
#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

class Stage;

/// What the effect draws and sounds with; either pointer may be null, as in tests without files.
struct EffectSources {
    AssetFiles* files = nullptr;
    const FighterAnimSets* animSets = nullptr;
    std::function<void(std::string_view key)> sound;
};

/// The strengthening effect over the card details page: the card's figure standing on a glowing ground, a circle
/// and a column of light from their sheets, a white flash, then the result panel fading in. It stays, the ground
/// looping, until the result's OK; `stop` ends it at once.
class StrengthenEffect {
public:
    static constexpr Millis circleAt{500}, lightAt{1200}, flashAt{1600}, resultAt{1650};
    static constexpr Millis flashStep{50};  ///< Between two alphas of the flash and of the result panel.

    /// Without files the effect plays without sheets; without animation sets, without the figure.
    StrengthenEffect(Stage& stage, Group& layer, EffectSources sources);
    StrengthenEffect(const StrengthenEffect&) = delete;
    StrengthenEffect& operator=(const StrengthenEffect&) = delete;
    ~StrengthenEffect();

    /// Plays the effect for the card `cardId` ("c12"); the result panel's own pictures and texts go into `result`.
    void play(const std::string& cardId);
    void stop();
    bool playing() const { return group_->visible; }
    /// The result panel, filled by the caller; its alpha climbs from 0 at `resultAt`.
    Group& result() { return *result_; }

    Handle<Sprite> ground() const { return ground_; }
    Handle<Sprite> circle() const { return circle_; }
    Handle<Sprite> light() const { return light_; }
    Handle<DisplayObject> flash() const { return flash_; }
    Handle<Sprite> figure() const { return figure_; }

private:
    std::shared_ptr<Sprite> effectSprite(std::string_view base, const std::string& sequence, Millis time, int loops);
    void start(const Handle<Sprite>& sprite);
    void fadeResult(std::size_t step);

    /// Stands in for the asset files when none are given: every sheet is missing.
    class NoFiles final : public AssetFiles {
    public:
        bool exists(std::string_view) const override { return false; }
        std::optional<std::string> read(std::string_view) override { return std::nullopt; }
        void reportMissing(std::string_view) override {}
    };

    Stage& stage_;
    NoFiles noFiles_;
    SheetShelf shelf_;
    EffectSources sources_;
    Handle<Group> group_;
    Handle<DisplayObject> flash_;
    Handle<Sprite> ground_, light_, circle_, figure_;
    Handle<Group> result_;
    Scope scope_;
};

}  // namespace fivefold
