/*
 * Holds the registered factories and the loaded screens, and changes what is loaded only in work
 * queued for the next frame. LoadScene picks the factory at once; the queued step then clears the
 * old screens in Single mode, creates the new one, puts its root on the stage, starts it and
 * reports completion. The queued work is registered under owner_.
 */
#include "platform/scene/SceneManager.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/ui/Stage.h"

namespace Velmora::Scene {

SceneManager& SceneManager::Instance() { return Runtime::Current().Singleton<SceneManager>(); }

SceneManager::~SceneManager() {
    // During the runtime's teardown the stage may already be gone, and Instance() would then
    // create a new one. HasSingleton asks without creating.
    const bool stage = Runtime::HasCurrent() && Runtime::Current().HasSingleton<UI::Stage>();
    for (auto& s : loaded_) {
        if (stage) UI::Stage::Instance().RemoveCanvas(s->Root());
    }
    // Newest first, as they were loaded on top of each other.
    while (!loaded_.empty()) loaded_.pop_back();
}

// Registering a name again replaces its factory.
void SceneManager::Register(std::string name, Factory factory) {
    for (auto& e : factories_) {
        if (e.name == name) {
            e.factory = std::move(factory);
            return;
        }
    }
    factories_.push_back({std::move(name), std::move(factory)});
}

bool SceneManager::IsRegistered(std::string_view name) const {
    for (const auto& e : factories_) {
        if (e.name == name) return true;
    }
    return false;
}

// The same name can be loaded twice additively; this returns the older screen, which is also the
// one Remove takes.
Screen* SceneManager::Find(std::string_view name) const {
    for (const auto& s : loaded_) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

std::vector<std::string> SceneManager::LoadedNames() const {
    std::vector<std::string> out;
    for (const auto& s : loaded_) out.push_back(s->Name());
    return out;
}

void SceneManager::Remove(std::string_view name) {
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if ((*it)->Name() == name) {
            UI::Stage::Instance().RemoveCanvas((*it)->Root());
            // Moving the screen out keeps it alive until the return. `name` may view the screen's
            // own name, as in a Single load, and the screen is already out of loaded_ when its
            // destructor runs.
            std::unique_ptr<Screen> gone = std::move(*it);
            loaded_.erase(it);
            return;  // `gone` is destroyed here, with its tree and its frame work
        }
    }
}

void SceneManager::LoadScene(std::string name, LoadMode mode, std::function<void()> onCompleted) {
    Factory factory;
    for (const auto& e : factories_) {
        if (e.name == name) factory = e.factory;
    }
    if (!factory) {
        Log::Get("scene").error("no screen named {} to load", name);
        return;
    }
    // The factory is copied into the queued work, so registering the name again before the next
    // frame does not change this load.
    Runtime::Current().Frames().NextFrame(owner_, [this, name = std::move(name), mode, factory = std::move(factory),
                                                   onCompleted = std::move(onCompleted)] {
        if (mode == LoadMode::Single) {
            while (!loaded_.empty()) Remove(loaded_.back()->Name());
        }
        std::unique_ptr<Screen> screen = factory();
        Screen& ref = *screen;
        // The screen is listed and on the stage before Start(), so Start() can already find it by
        // name.
        loaded_.push_back(std::move(screen));
        UI::Stage::Instance().AddCanvas(ref.Root(), 0);
        Log::Get("scene").debug("loaded {}", name);
        ref.Start();
        if (onCompleted) onCompleted();
    });
}

void SceneManager::UnloadScene(std::string name, std::function<void()> onCompleted) {
    Runtime::Current().Frames().NextFrame(owner_, [this, name = std::move(name), onCompleted = std::move(onCompleted)] {
        // Checked when the work runs, not at the call: a screen removed in between gives a warning
        // and no callback.
        if (Find(name) == nullptr) {
            Log::Get("scene").warn("unload of {}, which is not loaded", name);
            return;
        }
        Remove(name);
        if (onCompleted) onCompleted();
    });
}

}  // namespace Velmora::Scene
