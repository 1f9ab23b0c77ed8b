#pragma once
// Loads screens by name, replacing the loaded ones or on top of them, and unloads them. Like the
// engine's asynchronous scene loads, the work happens on the next frame and the completion callback
// runs after it, never inside the call.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Owner.h"
#include "platform/scene/Screen.h"

namespace Velmora::Scene {

enum class LoadMode : uint8_t { Single, Additive };

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    static SceneManager& Instance();
    ~SceneManager();

    void Register(std::string name, Factory factory);
    bool IsRegistered(std::string_view name) const;

    // Single: unload every loaded screen, then load this one. A name nobody registered is logged and
    // loads nothing (onCompleted does not run).
    void LoadScene(std::string name, LoadMode mode = LoadMode::Single, std::function<void()> onCompleted = {});
    void UnloadScene(std::string name, std::function<void()> onCompleted = {});

    bool IsLoaded(std::string_view name) const { return Find(name) != nullptr; }
    Screen* Find(std::string_view name) const;
    template <class T>
    T* FindAs(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
    // Loaded screens, oldest first.
    std::vector<std::string> LoadedNames() const;

private:
    void Remove(std::string_view name);

    struct Entry {
        std::string name;
        Factory factory;
    };
    std::vector<Entry> factories_;
    std::vector<std::unique_ptr<Screen>> loaded_;
    Owner owner_;
};

}  // namespace Velmora::Scene
