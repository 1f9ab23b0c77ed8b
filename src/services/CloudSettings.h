#pragma once
// Where the backup server is: the [cloud] table of the machine's config.toml
// ($XDG_CONFIG_HOME/velmora/config.toml). The defaults reach a server started from cloud/ on this
// machine (cloud/start --port 5757). The game needs no account on it: files of older games that name
// one ("email", "password") still read, and those two keys are ignored.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct CloudSettings {
    std::string url = "http://127.0.0.1:5757";
    std::string database = "velmora";
    // The web page that explains backup and restore to the player.
    std::string aboutUrl = "https://velmora.example/backup";
    // How long one request may take before it counts as failed.
    double timeoutSeconds = 10.0;
    static constexpr double kMinTimeoutSeconds = 0.1;
    static constexpr double kMaxTimeoutSeconds = 600.0;

    // $XDG_CONFIG_HOME/velmora/config.toml, or ~/.config/velmora/config.toml.
    static std::filesystem::path DefaultPath();
    // The settings of the file; a missing file gives the defaults, a broken one the defaults and warnings.
    static CloudSettings Load(const std::filesystem::path& file = DefaultPath());
    // The [cloud] table of a config.toml text over the defaults. Problems (a syntax error, a value of the
    // wrong type) are appended to `problems`; the setting concerned keeps its default.
    static CloudSettings Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
};

}  // namespace Velmora
