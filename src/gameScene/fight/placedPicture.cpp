/*
 * Turns a picture's short name into its file and puts the picture into a group, already anchored
 * and placed when it is added.
 */
#include "gameScene/fight/placedPicture.h"

#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

std::string pictureFile(std::string_view name) {
    // Only the exact name counts; a path that merely ends in black.png is taken from the download.
    return name == "black.png" ? std::string(name) : downloaded(name);
}

Handle<Picture> placePicture(Assets& assets, Group& group, std::string_view name, Point at, Point anchor) {
    auto picture = assets.picture(pictureFile(name));
    picture->anchor = anchor;
    picture->setPosition(at);
    return group.add(picture);
}

}  // namespace fivefold
