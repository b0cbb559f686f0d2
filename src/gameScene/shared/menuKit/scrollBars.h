#pragma once

#include "engine/widget/scrollView.h"

namespace fivefold {

/// The bars of the menu's scrolling lists: three cells of one picture each, a top end, a middle and a bottom end.
/// The settings list, the news list and the box page's lists.
inline ScrollBarCells listBar() {
    return {"appDownload/setmenu/bar.png", {20, 20}, {20, 60}};
}
/// The mail box's: the same picture two and a half times as large.
inline ScrollBarCells mailBar() {
    return {"appDownload/setmenu/bar.png", {50, 50}, {50, 150}};
}
/// A map's stage list and the team page's card list.
inline ScrollBarCells cardListBar() {
    return {"appDownload/cardInformation/bar.png", {22, 22}, {30, 70}};
}
/// The card details page's.
inline ScrollBarCells detailsBar() {
    return {"appDownload/cardInformation/bar.png", {20, 20}, {20, 60}};
}

}  // namespace fivefold
