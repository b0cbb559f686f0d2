/*
 * Checks which addresses may go to the browser and where the reported platform and model names
 * come from.
 */
#include <gtest/gtest.h>

#include "platform/desktop/desktopDevice.h"

namespace fivefold {
namespace {

TEST(DesktopDeviceTest, OnlyPlainHttpAndHttpsAddressesGoToTheBrowser) {
    // The scheme matches in either case. A missing host, another scheme, leading characters,
    // blanks and line breaks are all refused.
    struct Case {
        const char* url;
        bool browsable;
    };
    for (const Case& c :
         {Case{"https://example.com/app", true}, Case{"HTTP://example.com/?a=1&b=$(rm)", true}, Case{"http://", false},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"-http://x", false},
          Case{"https://example.com/a b", false}, Case{"https://example.com/\n--help", false}, Case{"", false}}) {
        EXPECT_EQ(browsable(c.url), c.browsable) << c.url;
    }
    DesktopDevice device;
    // Opening a refused address must report false.
    EXPECT_FALSE(device.openUrl("file:///etc/passwd"));
}

TEST(DesktopDeviceTest, NamesComeFromTheSystemUnlessTheCommandLineSaysOtherwise) {
    // Without an argument the host's own name is expected, so this holds only on Linux.
    EXPECT_EQ(DesktopDevice().platformName(), "Linux");
    EXPECT_FALSE(DesktopDevice().model().empty());
    EXPECT_EQ(DesktopDevice("Android").platformName(), "Android");
}

}  // namespace
}  // namespace fivefold
