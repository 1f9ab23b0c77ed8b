// The [cloud], [store] and [web] tables of config.toml: whatever the file holds, every page and the
// server are http(s) addresses, the database name is one path part, and the request time-out is a
// finite number of seconds within its range — what the game hands the browser opener and the HTTP client.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "../FuzzCheck.h"
#include "services/CloudSettings.h"
#include "services/StoreSettings.h"
#include "services/WebPages.h"

using Velmora::Fuzz::Broken;

namespace {
bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Velmora;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CloudSettings cloud = CloudSettings::Parse(text);
    if (!IsWebAddress(cloud.url) || !IsWebAddress(cloud.aboutUrl)) Broken("a cloud address that is not http(s)");
    if (cloud.database.empty() || cloud.database.find_first_of("/?#%. ") != std::string::npos) {
        Broken("a database name that is not one path part");
    }
    if (!std::isfinite(cloud.timeoutSeconds) || cloud.timeoutSeconds < CloudSettings::kMinTimeoutSeconds ||
        cloud.timeoutSeconds > CloudSettings::kMaxTimeoutSeconds) {
        Broken("a time-out outside its range");
    }
    const StoreSettings store = StoreSettings::Parse(text);
    const WebPages pages = WebPages::Parse(text);
    for (const std::string* url : {&store.androidUrl, &pages.privacyPolicyUrl, &pages.creditsUrl, &pages.shareUrl}) {
        if (!IsWebAddress(*url)) Broken("a page that is not an http(s) address");
    }
    return 0;
}
