#pragma once

#include <functional>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

class Stage;

/// The opponent the server sent: his face, name and level, with start, refresh (closed for a revenge) and
/// return. Built hidden; every opponent found shows it in front.
class OpponentView {
public:
    struct Actions {
        std::function<void()> start, refresh, closed;
    };

    OpponentView(Stage& stage, const BitmapText& fonts, Group& layer, Actions actions);

    void show(const PvpTeam& opponent, bool revenge);
    void hide();
    bool shown() const { return group_->visible; }

    Handle<Text> name() const { return name_; }
    Handle<BitmapString> level() const { return level_; }
    Handle<Picture> face() const { return face_; }
    Handle<PushButton> startButton() const { return start_; }
    Handle<PushButton> refreshButton() const { return refresh_; }
    Handle<Picture> refreshBlocker() const { return refreshBlocker_; }
    Handle<PushButton> returnButton() const { return return_; }

private:
    Stage& stage_;
    Actions actions_;
    Handle<Group> group_, head_;
    Handle<Picture> face_, refreshBlocker_;
    Handle<Text> name_;
    Handle<BitmapString> level_;
    Handle<PushButton> start_, refresh_, return_;
};

}  // namespace fivefold
