// The [content] table of config.toml as the boot screen finds it: whatever the file holds, the settings
// name a source they can be used with — a folder for "folder", an http(s) address ending in "/" for
// "server" — and reading the same text twice gives the same settings.
#include <cstdint>
#include <string_view>

#include "../FuzzCheck.h"
#include "content/ContentSettings.h"

using Velmora::Fuzz::Broken;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Velmora::ContentSettings;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ContentSettings settings = ContentSettings::Parse(text);
    if (settings.source == ContentSettings::Source::Folder && settings.folder.empty())
        Broken("a folder source without a folder");
    if (settings.source == ContentSettings::Source::Server &&
        (!(settings.server.starts_with("http://") || settings.server.starts_with("https://")) ||
         !settings.server.ends_with('/'))) {
        Broken("a server source without a usable address");
    }
    const ContentSettings again = ContentSettings::Parse(text);
    if (again.source != settings.source || again.folder != settings.folder || again.server != settings.server ||
        again.version != settings.version || again.extension != settings.extension) {
        Broken("the same text read twice gives other settings");
    }
    return 0;
}
