// The cache folder of each kind from the environment: the XDG cache folder when it is absolute, the
// home's .cache otherwise, nothing without either.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/CacheFolder.h"

namespace Velmora {
namespace {

// Sets (or, with nothing, removes) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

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
