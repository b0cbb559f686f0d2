/*
 * Plays the strengthening effect as steps timed from one call of `play`. The constructor builds
 * the sprites, the flash and the result group once, hidden; only the figure is made anew for a
 * play. The later steps all belong to `scope_`, so `stop` can drop those still waiting. After the
 * last step the group stays visible, with the ground and the result, until `stop` is called.
 */
#include "gameScene/menu/collection/strengthenEffect.h"

#include <array>
#include <charconv>

#include "engine/stage/stage.h"
#include "gameFunction/player/capsule.h"
#include "gameScene/fight/fighterSprite.h"

namespace fivefold {
namespace {

constexpr Point figureAt{288, 520};  // The figure's feet stand on the ground's ring.
constexpr Point groundAt{288, 600};
constexpr Point circlePlace{288, 500};
constexpr Point lightPlace{288, 470};
constexpr Millis onceTime{700};
constexpr Millis groundLoop{1200};
// One alpha is set every `flashStep`: the first at 1600 ms, the last at 1600 + 7 * 50 = 1950 ms.
// The closing 0 is what takes the flash away again.
constexpr std::array<double, 8> flashAlphas = {0, 0.3, 0.6, 0.9, 0.9, 0.6, 0.3, 0};
constexpr std::size_t resultSteps = 5;  // 0.2, 0.4 ... 1 after the first alpha 0.

}  // namespace

// `noFiles_` is declared before `shelf_`, so it already exists when the shelf is given it. The
// animation sets are kept as a pointer and read at each play, so they must outlive the effect.
StrengthenEffect::StrengthenEffect(Stage& stage, Group& layer, EffectSources sources)
    : stage_(stage), shelf_(sources.files ? *sources.files : noFiles_), sources_(std::move(sources)) {
    Assets& assets = stage.assets();
    group_ = layer.add(make<Group>());
    auto backdrop = group_->add(assets.picture("appDownload/cardInformation/black.png"));
    backdrop->anchor = {0, 0};
    backdrop->onTouch = [](const TouchEvent&) { return true; };  // Nothing under the effect hears a touch.
    auto flash = group_->add(assets.picture("appDownload/cardInformation/wbg.png"));
    flash->anchor = {0, 0};
    flash->alpha = 0;
    flash_ = flash;
    ground_ = group_->add(effectSprite("sprite/strGrond", "ground", groundLoop, 0));
    ground_->setPosition(groundAt);
    light_ = group_->add(effectSprite("sprite/strlight", "light", onceTime, 1));
    light_->setPosition(lightPlace);
    circle_ = group_->add(effectSprite("sprite/strCircle", "circle", onceTime, 1));
    circle_->setPosition(circlePlace);
    result_ = group_->add(make<Group>());
    group_->visible = false;
}

StrengthenEffect::~StrengthenEffect() {
    if (group_) group_->removeSelf();
}

std::shared_ptr<Sprite> StrengthenEffect::effectSprite(std::string_view base, const std::string& sequence, Millis time,
                                                       int loops) {
    auto sheet = shelf_.sheet(stage_.assets(), base);
    // The sequence runs through the whole sheet in order: 12 frames give the indices 0 to 11.
    std::vector<std::size_t> frames(sheet->frames.frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = i;
    auto sprite = stage_.assets().sprite(sheet, {{sequence, std::move(frames), time, loops}});
    sprite->pause();
    sprite->visible = false;
    return sprite;
}

void StrengthenEffect::start(const Handle<Sprite>& sprite) {
    sprite->toFront();
    sprite->visible = true;
    // The sprites are reused from play to play, so each start goes back to the first frame.
    sprite->setFrame(0);
    sprite->play();
}

void StrengthenEffect::play(const std::string& cardId) {
    // A play begun during another one first drops the old steps and the old figure, so that the
    // two cannot mix.
    stop();
    if (sources_.sound) sources_.sound("str");
    if (sources_.animSets) {
        // Only the cards of `pictureArray` stand here in their own figure; any other, the bosses' art among them,
        // stands in the fallback sheet's.
        int number = 0;
        // The number is read after the first letter, so "c12" gives 12. An empty id is skipped
        // because the start would lie past its end; `number` then stays 0, as it does when no
        // digits follow the letter.
        if (!cardId.empty()) std::from_chars(cardId.data() + 1, cardId.data() + cardId.size(), number);
        const std::string figureId = inPictureArray(number) ? cardId : "c0";
        auto figure = makeFighterSprite(stage_.assets(), shelf_, *sources_.animSets, figureId, Side::theirs);
        figure->setPosition(figureAt);
        figure->pause();
        figure->setSequence(sequenceName(FighterSequence::standby));
        figure->play();
        figure_ = group_->add(figure);
    }
    // `stop` leaves the result as it was, at alpha 1 after a full run, so it has to be hidden
    // again here.
    result_->alpha = 0;
    result_->visible = false;
    group_->visible = true;
    group_->toFront();
    start(ground_);
    stage_.scheduler().after(scope_, circleAt, [this] { start(circle_); });
    // The circle starts at 500 ms and runs 700 ms, so it ends just as the light takes its place at
    // 1200 ms.
    stage_.scheduler().after(scope_, lightAt, [this] {
        circle_->visible = false;
        start(light_);
    });
    for (std::size_t i = 0; i < flashAlphas.size(); ++i)
        stage_.scheduler().after(scope_, flashAt + flashStep * static_cast<double>(i),
                                 [this, i] { flash_->alpha = flashAlphas[i]; });
    // The bound is inclusive: steps 0 to 5 make six calls, from 1650 ms to 1900 ms.
    for (std::size_t i = 0; i <= resultSteps; ++i)
        stage_.scheduler().after(scope_, resultAt + flashStep * static_cast<double>(i), [this, i] { fadeResult(i); });
}

void StrengthenEffect::fadeResult(std::size_t step) {
    result_->visible = true;
    result_->toFront();
    result_->alpha = static_cast<double>(step) / static_cast<double>(resultSteps);
    // The earlier steps only raise the alpha, to 0.6 at step 3 for example; the clearing below
    // waits until the panel is opaque.
    if (step < resultSteps) return;
    light_->visible = false;
    figure_->removeSelf();
}

void StrengthenEffect::stop() {
    // Cancelling comes first, so that no waiting step can show a sprite or the result again after
    // they are hidden.
    scope_.cancel();
    for (const Handle<Sprite>& sprite : {ground_, light_, circle_}) {
        sprite->pause();
        sprite->visible = false;
    }
    flash_->alpha = 0;
    if (figure_) figure_->removeSelf();  // Already gone when the result has shown.
    // `playing` reads this flag, so hiding the group is also what tells callers that the effect is
    // over.
    group_->visible = false;
}

}  // namespace fivefold
