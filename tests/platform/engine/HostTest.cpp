#include "platform/engine/Host.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

TEST(Host, ResidentMemoryFollowsWhatIsTouchedAndStaysUnderItsPeak) {
    const float before = Host::residentMb();
    EXPECT_GT(before, 1);
    std::vector<char> touched(64 << 20, 1);
    ASSERT_EQ(touched[touched.size() / 2], 1);
    const float during = Host::residentMb();
    EXPECT_GT(during, before + 48);
    EXPECT_LE(during, Host::peakResidentMb() + 1);
    touched.clear();
    touched.shrink_to_fit();
    EXPECT_LT(Host::residentMb(), during - 48);
}

} // namespace
} // namespace vantor
