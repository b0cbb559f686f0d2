#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fivefold {

struct SheetDescriptor;

/// The eight sequences of a fighter sprite, in their order of definition.
enum class FighterSequence { standby, attack, in, ready, out, back, attacked, dead };
inline constexpr std::array<FighterSequence, 8> fighterSequences = {
    FighterSequence::standby, FighterSequence::attack, FighterSequence::in,       FighterSequence::ready,
    FighterSequence::out,     FighterSequence::back,   FighterSequence::attacked, FighterSequence::dead};

/// "Standby", "Attack", "In", "Ready", "Out", "Back", "Attacked", "Dead".
std::string_view sequenceName(FighterSequence sequence);
std::optional<FighterSequence> sequenceNamed(std::string_view name);

/// Which frames of its sheet make up each sequence of a character, by character id ("c12"); ids without a set
/// of their own take the fallback set, which names frames of the sheet "c0".
class FighterAnimSets {
public:
    /// Reads data/gameAnimSet/fighterAnimSets.json. Throws DescriptorError naming `source` and the key.
    static FighterAnimSets read(std::string_view json, std::string_view source);

    /// The frame names of one sequence, fresh for the caller.
    std::vector<std::string> frameNames(std::string_view id, FighterSequence sequence) const;
    /// The same by sequence name; nothing for a name that is not one of the eight.
    std::optional<std::vector<std::string>> frameNames(std::string_view id, std::string_view sequence) const;
    bool hasOwnSet(std::string_view id) const;
    /// The ids with a set of their own, in byte order.
    std::vector<std::string> ids() const;

private:
    using Set = std::array<std::vector<std::string>, fighterSequences.size()>;
    Set fallback_;
    std::map<std::string, Set, std::less<>> sets_;
};

/// The id whose sheet draws a character: its own when it has a set, else "c0".
std::string sheetIdFor(const FighterAnimSets& sets, std::string_view id);

/// The 1-based frame positions of a sequence in a sheet: names the sheet lacks are passed over, and a sequence
/// left with none shows "standby_1" (or the sheet's first frame), so that every sequence exists and shows a body.
std::vector<int> sequencePositions(const std::vector<std::string>& names, const SheetDescriptor& sheet);

}  // namespace fivefold
