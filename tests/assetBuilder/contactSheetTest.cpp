#include <gtest/gtest.h>

#include "assetBuilder/core/contactSheet.h"

namespace fivefold {
namespace {

TEST(ContactSheetTest, ALabelKeepsItsIdAndEndsALongNameWithAnEllipsis) {
    const std::string ellipsis = "\u2026";
    EXPECT_EQ(contactLabel({"c7", {}, "Eagle"}, 120), "c7 Eagle");
    const std::string shortened = contactLabel({"c113", {}, "Frostwing Eagle of the Northern Peaks"}, 120);
    ASSERT_TRUE(shortened.starts_with("c113 Frost")) << shortened;
    EXPECT_TRUE(shortened.ends_with(ellipsis)) << shortened;
    EXPECT_EQ(shortened.find(" " + ellipsis), std::string::npos) << "no blank before the ellipsis: " << shortened;
    // No room for any of the name: the id alone.
    EXPECT_EQ(contactLabel({"c113", {}, "Frostwing Eagle"}, 30), "c113");
    // A plain label keeps its end, where file names differ.
    const std::string file = contactLabel({"effects/burningSquareFlame_12"}, 60);
    EXPECT_TRUE(file.starts_with("..")) << file;
    EXPECT_TRUE(file.ends_with("_12")) << file;
}

}  // namespace
}  // namespace fivefold
