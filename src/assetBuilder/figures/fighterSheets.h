#pragma once

#include <string>
#include <utility>
#include <vector>

#include "assetBuilder/core/sheetBuilder.h"
#include "assetBuilder/figures/figureKit.h"
#include "gameAnimSet/fighter/fighterSheetList.h"

namespace fivefold {

/// Where a frame name sits in its family's motion: the family and a phase from 0 to 1. Standing loops, so its
/// frames share the cycle; the others run from their first number to their last.
std::pair<std::string, double> framePhase(const FighterSheetEntry& entry, const std::string& name);

/// The stage of a character's frame cell: centred, feet on the common ground line of the battle field.
Stage fighterStage(const FighterSheetEntry& entry, double zoom);

/// Every frame of a character sheet, drawn from its description; repeats of another frame are drawn as that one.
std::vector<FrameSource> fighterFrames(const FighterSheetEntry& entry, const FigureLook& look, const FigureKit& kit);

}  // namespace fivefold
