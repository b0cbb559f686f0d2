#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/canvas.h"
#include "assetBuilder/figures/figureKit.h"

namespace fivefold {

/// One kind of per-card picture (art/figures/cardPictures.json): a crop of the card's standing figure.
struct CardPictureKind {
    std::string folder;  ///< "faceme", "story/people" ...
    int width = 0;
    int height = 0;
    std::string focus;     ///< "face", "chest" or "whole".
    double span = 1;       ///< Figure units across the picture; for "whole", the share of the picture it fills.
    std::string backdrop;  ///< "none", "card", "tile" or "disc".
    bool mirror = false;   ///< Faces right, as the player's side does.
};

/// Throws FigureError naming the file and key of a broken kind.
std::vector<CardPictureKind> readCardPictureKinds(const std::filesystem::path& file);

/// Paints the picture of one card in one kind, in units; `property` (0 to 2) tints the backdrops.
Painter cardPicturePainter(const FigureKit& kit, const FigureLook& look, const CardPictureKind& kind, int property);

/// Paints the card's name lettered for one language, shrunk to fit a picture of `width` x `height` units.
Painter cardNamePainter(const std::string& name, Language language, int width, int height);

}  // namespace fivefold
