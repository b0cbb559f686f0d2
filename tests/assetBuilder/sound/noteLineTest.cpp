/*
 * Checks the parser that turns a line of note text into timed notes, and the mapping from note
 * names to key numbers. One test reads a dense line and compares each note and the total beats;
 * another feeds malformed lines that must throw; the last pins key numbers at both ends of the
 * range.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "assetBuilder/sound/noteLine.h"

namespace fivefold {
namespace {

TEST(NoteLine, ReadsKeysChordsRestsAndCarriedLengths) {
    const NoteLine line = readNoteLine("C4:1 E4+G4:1/2 r | A3^ Bb2:3/2 r:1/3 F#5", 2);
    ASSERT_EQ(line.notes.size(), 6u);
    // Each row is start, length, key, accent. A missing length repeats the last one, so the bare r
    // fills beats 1.5 to 2 and A3^ lasts 0.5.
    const std::vector<std::tuple<double, double, int, int>> expected = {
        {0, 1, 60, 0},    {1, 0.5, 64, 0},   {1, 0.5, 67, 0},
        {2, 0.5, 57, 20}, {2.5, 1.5, 46, 0}, {4 + 1.0 / 3, 1.0 / 3, 78, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto [start, length, key, accent] = expected[i];
        EXPECT_DOUBLE_EQ(line.notes[i].start, start) << i;
        EXPECT_DOUBLE_EQ(line.notes[i].length, length) << i;
        EXPECT_EQ(line.notes[i].key, key) << i;
        EXPECT_EQ(line.notes[i].accent, accent) << i;
    }
    EXPECT_NEAR(line.beats, 4 + 2.0 / 3, 1e-9);
}

TEST(NoteLine, RefusesWhatAMusicianMightMistype) {
    // The number 4 passed below is the beats in a bar, so "C4:3 | C4:1" fails because its bar line
    // comes after three beats.
    for (const char* text :
         {"H4:1", "C:1", "C4:0", "C4:-1", "C4:x", "C4:1/0", "C4+:1", "G10:1", "C4:1 | C4:1 |", "C4:3 | C4:1", "Cb-2"}) {
        EXPECT_THROW(readNoteLine(text, 4), std::invalid_argument) << text;
    }
}

TEST(NoteLine, KeysFollowTheMidiNumbering) {
    EXPECT_EQ(keyOf("C4"), 60);
    EXPECT_EQ(keyOf("A4"), 69);
    EXPECT_EQ(keyOf("C-1"), 0);
    EXPECT_EQ(keyOf("G9"), 127);
    EXPECT_EQ(keyOf("Cb4"), 59);
}

}  // namespace
}  // namespace fivefold
