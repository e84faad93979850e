/*
 * Checks that the resident memory figure rises and falls with a large allocation, and that locales
 * are worked out from environment variables. The locale test passes in its own lookup function, so
 * the real environment plays no part.
 */
#include "platform/engine/Host.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vantor {
namespace {

TEST(Host, ResidentMemoryFollowsWhatIsTouchedAndStaysUnderItsPeak) {
    const float before = Host::residentMb();
    EXPECT_GT(before, 1);
    // Filling with ones writes to all 64 MiB, so the pages become resident; the checks ask for 48
    // to leave some slack.
    std::vector<char> touched(64 << 20, 1);
    ASSERT_EQ(touched[touched.size() / 2], 1);
    const float during = Host::residentMb();
    EXPECT_GT(during, before + 48);
    EXPECT_LE(during, Host::peakResidentMb() + 1);
    touched.clear();
    // clear keeps the capacity, so the storage has to be given up separately.
    touched.shrink_to_fit();
    EXPECT_LT(Host::residentMb(), during - 48);
}

TEST(Host, LocalesFollowThePosixOrderWithLanguageAsTheListOfPreferences) {
    using Locales = std::vector<std::string>;
    // An empty value counts as unset. LANGUAGE goes ahead of the locale that the other variables
    // yield, so fr:pt_BR::en with en_GB gives fr, pt-BR, en, en-GB, but it is ignored when they
    // yield C, POSIX or nothing.
    const struct {
        std::map<std::string, std::string> environment;
        Locales locales;
    } cases[] = {
        {{{"LC_ALL", "pt_BR.UTF-8"}, {"LANG", "C.UTF-8"}}, {"pt-BR"}},
        {{{"LC_MESSAGES", "es_ES@euro"}, {"LANG", "en_US.UTF-8"}}, {"es-ES"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "pt_PT.ISO-8859-1"}}, {"pt-PT"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "fr:pt_BR::en"}}, {"fr", "pt-BR", "en", "en-GB"}},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "pt_BR"}, {"LANG", "pt_BR.UTF-8"}}, {}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "pt"}}, {}},
        {{{"LANGUAGE", "pt"}}, {}},
    };
    for (const auto& [environment, locales] : cases) {
        const auto read = [&](const char* name) {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(Host::localesFromEnvironment(read), locales) << environment.begin()->second;
    }
}

} // namespace
} // namespace vantor
