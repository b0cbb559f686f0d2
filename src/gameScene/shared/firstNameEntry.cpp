/*
 * Runs a small modal prompt whose text field lives only from show() to hide(), while the backdrop,
 * picture and OK button are built once and kept. OK passes the typed name to the callback stored
 * by the latest show().
 */
#include "gameScene/shared/firstNameEntry.h"

#include "engine/stage/stage.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

// The field lies in the trough that "frontpage/name.png" paints 190 units below its top edge.
constexpr Point fieldAt{layout::centreX, layout::centre.y - 150 + 190 + 28};

}  // namespace

FirstNameEntry::FirstNameEntry(Stage& stage) : stage_(stage) {
    Assets& assets = stage.assets();
    group_ = stage.front().add(make<Group>());
    group_->add(dimmedBackdrop(assets));
    group_->add(assets.picture("frontpage/name.png"))->setPosition(layout::centre);
    auto ok =
        group_->add(makeButton(assets, "button/sure.png", "button/surep.png", "ok", [this](const TouchEvent& event) {
            // Only the end of a touch with some text in the field goes on; every other touch is
            // still answered with true.
            if (event.phase != TouchPhase::ended || !field_ || field_->text().empty()) return true;
            // Name and callback are copied out before hide() removes the field. Calling the local
            // copy also lets the callback open the entry again, which replaces onName_.
            const std::string name = field_->text();
            auto onName = onName_;
            hide();
            if (onName) onName(name);
            return true;
        }));
    ok->setPosition({layout::centreX, layout::centre.y + 210});
    group_->visible = false;
}

void FirstNameEntry::show(std::function<void(const std::string&)> onName) {
    onName_ = std::move(onName);
    // Drops the field of an earlier show() that was never hidden, so two never lie on top of each
    // other.
    field_->removeSelf();
    field_ = group_->add(
        make<TextField>(stage_, FieldOptions{.size = {260, 40},
                                             .style = {.size = 25, .color = {1, 1, 1, 1}, .align = Align::centre},
                                             .maxLength = PvpTeam::longestName,
                                             .accepts = nameCharacter}));
    field_->setPosition(fieldAt);
    group_->visible = true;
    group_->toFront();
    field_->focus();
}

void FirstNameEntry::hide() {
    group_->visible = false;
    field_->removeSelf();
}

}  // namespace fivefold
