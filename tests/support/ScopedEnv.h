#pragma once
// Environment variables a test sets for one scope: the folders the game looks up (XDG_CONFIG_HOME for
// config.toml, the cache, the pictures folder), put back as they were when the scope ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Testing {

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

// The machine's config.toml for one scope: `text` written under `home`/velmora/, which becomes
// XDG_CONFIG_HOME.
class ScopedConfigFile {
public:
    ScopedConfigFile(const std::filesystem::path& home, std::string_view text) : env_("XDG_CONFIG_HOME", home.string()) {
        std::filesystem::create_directories(home / "velmora");
        std::ofstream(home / "velmora" / "config.toml") << text;
    }

private:
    ScopedEnv env_;
};

}  // namespace Velmora::Testing
