/*
 * Checks how a piece described in JSON becomes a timed score. A helper wraps the text of the parts
 * in a fixed piece with two sections and the form A, B, A, so that each test varies the parts
 * alone. The first test follows notes through the repeated form, and the second expects mistakes
 * to be reported with the file name and the path to the faulty element.
 */
#include <gtest/gtest.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/sound/score.h"

namespace fivefold {
namespace {

// The parts text is pasted inside a JSON array, so it may hold several objects separated by
// commas. With two beats to the bar, A lasts 2 beats and B lasts 4.
Score scoreOf(std::string_view parts) {
    const std::string text = R"({"file": "a.wav", "tempo": 60, "meter": 2, "sections": {"A": 1, "B": 2},
                                 "form": ["A", "B", "A"], "parts": [)" +
                             std::string(parts) + "]}";
    return readScore(Description::parse(text, "piece.json"));
}

TEST(Score, LaysTheSectionsOutInTheOrderOfTheForm) {
    const Score score = scoreOf(R"({"instrument": 40, "sections": {"A": "C4:2", "B": "D4:1 E4:3"}},
                                   {"drums": true, "sections": {"B": "C2:4"}})");
    // A + B + A is 2 + 4 + 2 = 8 beats, and at tempo 60 a beat takes one second.
    EXPECT_DOUBLE_EQ(score.beats, 8);
    EXPECT_DOUBLE_EQ(score.seconds(), 8);
    ASSERT_EQ(score.parts.size(), 2u);
    std::vector<std::pair<double, int>> starts;
    for (const Note& note : score.parts[0].notes) starts.emplace_back(note.start, note.key);
    // B begins at beat 2, so its second note falls on 2 + 1 = 3. The second A begins at 2 + 4 = 6
    // and repeats C4 there.
    EXPECT_EQ(starts, (std::vector<std::pair<double, int>>{{0, 60}, {2, 62}, {3, 64}, {6, 60}}));
    EXPECT_EQ(score.parts[0].program, 40);
    ASSERT_EQ(score.parts[1].notes.size(), 1u);  // It rests through both A sections.
    EXPECT_DOUBLE_EQ(score.parts[1].notes[0].start, 2);
    EXPECT_TRUE(score.parts[1].drums);
}

TEST(Score, NamesTheFileAndThePlaceOfEachMistake) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"sections": {"A": "C4:1"}})", "parts[0].sections.A"},          // a section left short
        {R"({"sections": {"C": "C4:2"}})", "parts[0].sections.C"},          // a section the score lacks
        {R"({"sections": {"A": "C4:1 | Q4:1"}})", "parts[0].sections.A"},   // not a note
        {R"({"instrument": 128, "sections": {}})", "parts[0].instrument"},  // no such instrument
        {R"({"sections": {"A": "C4:2"}, "tempo": 3})", "parts[0]"},         // a key a part does not have
    };
    for (const auto& [part, where] : cases) {
        try {
            scoreOf(part);
            ADD_FAILURE() << part;
        } catch (const BuildError& error) {
            // The place must follow the file name directly, but more text may come after it, so
            // the wording of the message can change without breaking the test.
            EXPECT_NE(std::string(error.what()).find(std::string("piece.json: ") + where), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace fivefold
