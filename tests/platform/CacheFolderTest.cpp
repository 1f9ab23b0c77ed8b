// The cache folder of each kind from the environment: the XDG cache folder when it is absolute, the
// home's .cache otherwise, nothing without either.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/CacheFolder.h"
#include "support/ScopedEnv.h"

namespace Velmora {
namespace {

using Testing::ScopedEnv;

TEST(CacheFolderTest, TheXdgCacheFolderOrTheHomesOrNone) {
    const struct {
        std::optional<std::string> xdg, home;
        const char* expected;
    } cases[] = {
        {"/var/cache/me", "/home/me", "/var/cache/me/velmora/music"},
        {"relative/cache", "/home/me", "/home/me/.cache/velmora/music"},
        {"", "/home/me", "/home/me/.cache/velmora/music"},
        {std::nullopt, "/home/me", "/home/me/.cache/velmora/music"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_CACHE_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(CacheFolder("music").string(), c.expected)
            << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
    ScopedEnv xdg("XDG_CACHE_HOME", "/c");
    EXPECT_EQ(CacheFolder("bundles").string(), "/c/velmora/bundles") << "a folder per kind";
}

}  // namespace
}  // namespace Velmora
