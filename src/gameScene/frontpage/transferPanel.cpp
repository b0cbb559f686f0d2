/*
 * Takes an account id and a code, sends them and shows the outcome. OK copies both texts, removes
 * the fields and calls `send`; the answer leads to `showResult` or to the connection error. The
 * fields are made anew for each round of typing, by `show` and after a refusal, while the transfer
 * panel stays visible beneath the result.
 */
#include "gameScene/frontpage/transferPanel.h"

#include "engine/stage/stage.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameScene/frontpage/startChain.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

// In the two troughs that "frontpage/transbg.png" (460 units high) paints, 62 and 182 units below its top edge.
constexpr double panelHeight = 460;
constexpr double panelTop = layout::centre.y - panelHeight / 2;
constexpr Point idAt{layout::centreX, panelTop + 62 + 28};
constexpr Point codeAt{layout::centreX, panelTop + 182 + 28};
constexpr double buttonY = panelTop + 380;
// With the centre at 512 the panel's top is 512 - 230 = 282, which puts the fields at 282 + 90 =
// 372 and 282 + 210 = 492. A layout change that moves them off the painted troughs stops the build
// here.
static_assert(idAt.y == 372 && codeAt.y == 492);

}  // namespace

TransferPanel::TransferPanel(GameContext& context, Group& layer, std::function<void()> backToFront)
    : context_(context), backToFront_(std::move(backToFront)) {
    Assets& assets = context.stage.assets();
    panel_ = layer.add(make<Group>());
    panel_->add(dimmedBackdrop(assets));
    panel_->add(assets.picture("frontpage/transbg.png"))->setPosition(layout::centre);
    const auto onButton = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) context_.sounds.buttonAudio();
        if (event.phase != TouchPhase::ended) return true;
        if (event.target->id == "cancel") {
            panel_->visible = false;
            removeFields();
            return true;
        }
        // OK does nothing while a field is missing or empty, and the panel stays as it is.
        if (!idField_ || !codeField_ || idField_->text().empty() || codeField_->text().empty()) return true;
        // The texts are copied first, because `removeFields` takes away the fields that hold them.
        const std::string id = idField_->text();
        const std::string code = codeField_->text();
        removeFields();
        send(id, code);
        return true;
    };
    auto cancel = panel_->add(makeButton(assets, "button/cancel.png", "button/cancelp.png", "cancel", onButton));
    cancel->setPosition({layout::centreX - 110, buttonY});
    auto ok = panel_->add(makeButton(assets, "frontpage/trans.png", "frontpage/transp.png", "ok", onButton));
    ok->setPosition({layout::centreX + 110, buttonY});
    panel_->visible = false;

    result_ = layer.add(make<Group>());
    result_->add(dimmedBackdrop(assets));
    success_ = result_->add(assets.picture("frontpage/transucces.png"));
    success_->setPosition(layout::centre);
    failure_ = result_->add(assets.picture("frontpage/transfail.png"));
    failure_->setPosition(layout::centre);
    auto done =
        result_->add(makeButton(assets, "button/sure.png", "button/surep.png", "done", [this](const TouchEvent& event) {
            if (event.phase != TouchPhase::began) return true;
            context_.sounds.buttonAudio();
            // A success closes the transfer panel as well; after a refusal it stays open with its
            // new fields. The test has to come before both pictures are hidden below.
            if (success_->visible) {
                panel_->visible = false;
                removeFields();
            }
            success_->visible = failure_->visible = false;
            result_->visible = false;
            return true;
        }));
    done->setPosition({layout::centreX, panelTop + panelHeight + 50});  // Below the transfer panel it covers.
    result_->visible = false;
}

// The groups hang in the caller's layer and their buttons call back into this object, so they must
// go with it. The handles are tested in case the layer went first.
TransferPanel::~TransferPanel() {
    if (panel_) panel_->removeSelf();
    if (result_) result_->removeSelf();
}

void TransferPanel::show() {
    panel_->visible = true;
    panel_->toFront();
    makeFields();
}

void TransferPanel::makeFields() {
    // Removes an earlier pair, so that repeated calls do not stack fields on one another.
    removeFields();
    const FieldOptions options{.size = {335, 38}, .style = {.size = 27, .color = {1, 1, 1, 1}, .align = Align::centre}};
    idField_ = panel_->add(make<TextField>(context_.stage, options));
    idField_->setPosition(idAt);
    codeField_ = panel_->add(make<TextField>(context_.stage, options));
    codeField_->setPosition(codeAt);
    idField_->focus();
}

void TransferPanel::removeFields() {
    if (idField_) idField_->removeSelf();
    if (codeField_) codeField_->removeSelf();
}

void TransferPanel::send(const std::string& id, const std::string& code) {
    context_.network.showConnecting();
    // The texts are captured by value, as the answer may come after the parameters are gone; the
    // retry below takes its own copies.
    context_.calls.takeOver(id, code, [this, id, code](TakeOverResult result) {
        context_.network.hideConnecting();
        switch (result) {
            case TakeOverResult::done:
                context_.page = page::mainToMenu;
                showResult(true);
                return;
            case TakeOverResult::refused: showResult(false); return;
            case TakeOverResult::failed:
                context_.hint.hide();
                // The take-over is asked again with the same two texts.
                context_.network.showError([this, id, code] { send(id, code); }, backToFront_);
                return;
        }
    });
}

void TransferPanel::showResult(bool taken) {
    result_->toFront();
    success_->visible = taken;
    failure_->visible = !taken;
    // The refused texts are gone, so the player gets empty fields to type both again.
    if (!taken) makeFields();
    result_->visible = true;
}

}  // namespace fivefold
