#include "Targets.h"

#include "platform/files/Files.h"

#include <gtest/gtest.h>

namespace vantor {

// Runs in tests/fuzz/inputs, which has a folder for each reader.
TEST(Fuzzing, TheKeptInputsBreakNothing) {
    ASSERT_FALSE(Files::listFolders(".").empty());
    for (const std::string& target : Files::listFolders("."))
        for (const std::string& name : Files::listFiles(target))
            EXPECT_NO_THROW(feedReader(target, *Files::read(target + "/" + name))) << target << "/" << name;
}

} // namespace vantor
