// The web pages of config.toml: read over the defaults, and only web addresses are taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/WebPages.h"

namespace Velmora {
namespace {

// Runs WebPages::Parse over small TOML texts and checks both addresses and the problem report for
// every case. The two keys are independent: setting one leaves the other at its default without a
// complaint. Both http and https are accepted, while a local path, a file address or a number is
// reported and dropped.
TEST(WebPagesTest, EachPageIsAWebAddressOrTheDefault) {
    struct Case {
        const char* text;
        const char* privacy;
        const char* credits;
        bool problem;
    };
    const WebPages fallback;
    for (const Case& c : {Case{"", nullptr, nullptr, false},
                          Case{"[web]\nprivacy_policy_url = \"https://p.example/\"", "https://p.example/", nullptr, false},
                          Case{"[web]\ncredits_url = \"http://c.example/\"", nullptr, "http://c.example/", false},
                          Case{"[web]\nprivacy_policy_url = \"/usr/bin/xterm\"", nullptr, nullptr, true},
                          Case{"[web]\ncredits_url = \"file:///etc/passwd\"", nullptr, nullptr, true},
                          Case{"[web]\ncredits_url = 3", nullptr, nullptr, true}, Case{"web = 1", nullptr, nullptr, true},
                          Case{"[web\n", nullptr, nullptr, true}}) {
        std::vector<std::string> problems;
        const WebPages pages = WebPages::Parse(c.text, &problems);
        // Null in a case means the default is expected. With only credits_url set, for example,
        // this line compares against the fallback and the next against the new address.
        EXPECT_EQ(pages.privacyPolicyUrl, c.privacy != nullptr ? std::string(c.privacy) : fallback.privacyPolicyUrl) << c.text;
        EXPECT_EQ(pages.creditsUrl, c.credits != nullptr ? std::string(c.credits) : fallback.creditsUrl) << c.text;
        EXPECT_EQ(!problems.empty(), c.problem) << c.text;
    }
}

}  // namespace
}  // namespace Velmora
