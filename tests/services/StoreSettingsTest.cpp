// The store page of config.toml: read over the default, and only a web address is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/StoreSettings.h"

namespace Velmora {
namespace {

// Runs StoreSettings::Parse over small TOML texts and checks two results together: the address
// that comes out and whether a problem was reported. A missing key is silent, while a file
// address, a number, a wrong table or broken syntax is reported.
TEST(StoreSettingsTest, TheStorePageIsAWebAddressOrTheDefault) {
    struct Case {
        const char* text;
        const char* url;
        bool problem;
    };
    const std::string fallback = StoreSettings().androidUrl;
    for (const Case& c : {Case{"", nullptr, false},
                          Case{"[store]\nandroid_url = \"https://store.example/v\"", "https://store.example/v", false},
                          Case{"[store]\nandroid_url = \"file:///etc/passwd\"", nullptr, true},
                          Case{"[store]\nandroid_url = 5", nullptr, true}, Case{"store = 1", nullptr, true},
                          Case{"[store\n", nullptr, true}}) {
        std::vector<std::string> problems;
        const StoreSettings settings = StoreSettings::Parse(c.text, &problems);
        // A null url in a case stands for the default, so a refused value must leave the default
        // address and not an empty one.
        EXPECT_EQ(settings.androidUrl, c.url != nullptr ? std::string(c.url) : fallback) << c.text;
        EXPECT_EQ(!problems.empty(), c.problem) << c.text;
    }
}

}  // namespace
}  // namespace Velmora
