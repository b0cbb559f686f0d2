#include "gameScene/shared/menuKit/confirmDialog.h"

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"

namespace fivefold {
namespace {

constexpr double textWidth = 380;
constexpr auto spentFor = 250ms;  // Longer than the gap between the clicks of a double click.

/// An invisible cover left where a dialog was answered: the touches of the next moment, the second click of a double
/// click among them, are spent instead of reaching what lay beneath the dialog. It removes itself.
class AnsweredCover final : public Rectangle {
public:
    explicit AnsweredCover(Stage& stage) : Rectangle(Stage::contentSize, Color{0, 0, 0, 0}) {
        anchor = {0, 0};
        onTouch = blockTouch;
        stage.scheduler().after(scope_, spentFor, [this] { removeSelf(); });
    }

private:
    Scope scope_;
};

}  // namespace

ConfirmDialog::ConfirmDialog(Stage& stage, Group& layer, Options options, Answer answer)
    : stage_(stage),
      layer_(layer),
      answer_(std::move(answer)),
      answersOn_(options.answerOnPress ? TouchPhase::began : TouchPhase::ended),
      sound_(std::move(options.sound)),
      soundsOn_(options.soundOnPress ? TouchPhase::began : answersOn_) {
    const Point panelAt = options.at;
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    if (options.backdrop.empty()) {
        group_->add(makeBlocker())->fill = Color::rgb(0x000000, 0.5F);
    } else {
        auto backdrop = group_->add(assets.picture(options.backdrop));
        backdrop->anchor = {0.5, 1};
        backdrop->setPosition({Stage::contentSize.width / 2, Stage::contentSize.height});
        backdrop->alpha = options.backdropAlpha;
        backdrop->onTouch = blockTouch;
    }
    group_->add(assets.picture(options.panel))->setPosition(panelAt);
    auto text = group_->add(assets.text(
        options.text,
        {.size = 26, .color = Color::rgb(0xffffff), .width = textWidth, .align = Align::centre, .outline = 2}));
    text->setPosition({panelAt.x, panelAt.y - 40});
    const auto listener = [this](const TouchEvent& event) { return onButton(event); };
    sure_ = group_->add(makeButton(assets, options.sure, options.surePressed, "sure", listener));
    if (options.withCancel) {
        cancel_ = group_->add(makeButton(assets, options.cancel, options.cancelPressed, "cancel", listener));
        sure_->setPosition({panelAt.x + 95, panelAt.y + buttonsBelow});
        cancel_->setPosition({panelAt.x - 95, panelAt.y + buttonsBelow});
    } else {
        sure_->setPosition({panelAt.x, panelAt.y + buttonsBelow});
    }
    group_->alpha = 0;
    stage.tweens().to(scope_, group_, {.alpha = 1}, {.time = 150ms});
}

bool ConfirmDialog::onButton(const TouchEvent& event) {
    if (event.phase == soundsOn_ && sound_) sound_();
    if (event.phase != answersOn_) return true;
    const bool sure = event.target->id == "sure";
    auto answer = std::move(answer_);  // The answer may destroy this dialog: touch nothing of it afterwards.
    answer_ = nullptr;
    close();  // A second tap must find the dialog gone, and spend itself on the cover.
    layer_.add(std::make_shared<AnsweredCover>(stage_));
    if (answer) answer(sure);
    return true;
}

ConfirmDialog::Options noticeOptions(std::string text, Language language) {
    return {.text = std::move(text), .withCancel = false, .language = language};
}

ConfirmDialog::Options withPlainButtons(ConfirmDialog::Options options) {
    options.sure = "button/sure.png";
    options.surePressed = "button/surep.png";
    options.cancel = "button/cancel.png";
    options.cancelPressed = "button/cancelp.png";
    return options;
}

}  // namespace fivefold
