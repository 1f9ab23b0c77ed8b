/*
 * Reads the [content] table into a ContentSettings and points the asset loader at the source it
 * names. Load passes the file's text to Parse, which gathers problems as messages and still
 * returns usable settings. Apply works from those values: for the built-in content it only
 * schedules the callback, otherwise it configures and initialises the loader. If that fails, the
 * default configuration is put back before the callback runs.
 */
#include "content/ContentSettings.h"

#include <fmt/format.h>

#include <memory>

#include "content/AssetBundleUtil.h"
#include "content/AssetLoader.h"
#include "platform/Log.h"
#include "platform/Owner.h"
#include "platform/Runtime.h"
#include "services/ConfigFile.h"

namespace Velmora {

namespace {

using Loam::AssetBundle::AssetBundleConfig;
using Loam::AssetBundle::AssetBundleException;
using Loam::AssetBundle::AssetLoader;
using Loam::AssetBundle::LoadType;

// Holds the frame callbacks of the settings' application for the run.
struct ContentSourceFrames {
    // Kept as a runtime singleton because the callbacks may run after the ContentSettings that
    // scheduled them is gone.
    Owner owner;
};

}  // namespace

// Messages are added to the end of the caller's list, so earlier entries stay; with a null list
// they are dropped.
ContentSettings ContentSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    ContentSettings settings;
    toml::table root = ConfigFile::Parse(text, found);
    if (const toml::table* content = root["content"].as_table()) {
        std::string source = "built-in";
        ConfigFile::Read(*content, "content", "source", source, found);
        if (source == "folder") {
            settings.source = Source::Folder;
        } else if (source == "server") {
            settings.source = Source::Server;
        } else if (source != "built-in") {
            found.push_back(fmt::format("[content] source \"{}\" is none of built-in, folder, server", source));
        }
        ConfigFile::Read(*content, "content", "folder", settings.folder, found);
        ConfigFile::ReadWebAddress(*content, "content", "server", settings.server, found);
        ConfigFile::Read(*content, "content", "version", settings.version, found);
        ConfigFile::Read(*content, "content", "extension", settings.extension, found);
        // Tested only after every key is read, since the folder is read after the source. Falling
        // back here keeps Apply from starting the loader on an empty path; the server case below
        // works the same way.
        if (settings.source == Source::Folder && settings.folder.empty()) {
            found.push_back("[content] source \"folder\" wants a folder; the built-in content is used");
            settings.source = Source::BuiltIn;
        }
        if (settings.source == Source::Server && settings.server.empty()) {
            found.push_back("[content] source \"server\" wants an http(s) server; the built-in content is used");
            settings.source = Source::BuiltIn;
        }
        // The address is joined with the bundles' folder as it stands.
        if (!settings.server.empty() && !settings.server.ends_with('/')) settings.server += '/';
    } else if (root.contains("content")) {
        found.push_back("[content] is not a table");
    }
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

ContentSettings ContentSettings::Load(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    ContentSettings settings = Parse(ConfigFile::ReadText(file), &problems);
    ConfigFile::WarnProblems(file, problems);
    return settings;
}

void ContentSettings::Apply(std::function<void()> ready) const {
    auto& runtime = Runtime::Current();
    Owner& owner = runtime.Singleton<ContentSourceFrames>().owner;
    if (source == Source::BuiltIn) {
        // Nothing has to be loaded, yet the callback still waits for the next frame, so it does
        // not run inside Apply whichever source is set.
        runtime.Frames().NextFrame(owner, std::move(ready));
        return;
    }
    // A back-end made before (of the built-in content) gives way to the bundles'.
    AssetLoader::Release();
    // The configuration and the bundle folder must both be in place before Initialize, which
    // starts reading with them.
    AssetBundleConfig config;
    config.loadType = source == Source::Folder ? LoadType::StreamingAssets : LoadType::Network;
    config.defaultServerAddress = server;
    config.defaultAssetVersion = version;
    config.filenameExtension = extension;
    config.isAppendHashName = true;
    config.timeOutSeconds = 30;
    AssetLoader::SetConfig(config);
    if (source == Source::Folder) Loam::AssetBundle::AssetBundleUtil::SetStreamingAssetsPath(folder);
    // Answers each failure at once with ignore, so nothing waits for a retry decision. The failure
    // path below takes this handler off again.
    AssetLoader::AddRetryHandlingEvent([](const AssetBundleException&, auto, auto, auto ignore) { ignore(); });
    // The lambdas below take copies and do not capture this, because they can outlive the settings
    // object.
    const std::string where = source == Source::Folder ? folder : server;
    // Both the success and the failure callback need the one function, so it is moved once into
    // shared storage.
    auto shared = std::make_shared<std::function<void()>>(std::move(ready));
    AssetLoader::Initialize(
        [shared, where] {
            Log::Get("content").info("content from the bundles of {}", where);
            (*shared)();
        },
        [shared, where, &owner](const AssetBundleException& exception) {
            Log::Get("content").warn("the bundles of {} cannot be read ({}); the built-in content is used", where,
                                     exception.Message());
            // Not from inside the back-end that is failing: it goes on the next frame.
            Runtime::Current().Frames().NextFrame(owner, [shared] {
                // The order matters: the handler and the failed back-end go first, then the
                // default configuration is set, and only then does the game go on, so its first
                // requests meet the built-in content.
                AssetLoader::RemoveRetryHandlingEvent();
                AssetLoader::Release();
                AssetLoader::SetConfig(AssetBundleConfig{});
                (*shared)();
            });
        });
}

}  // namespace Velmora
