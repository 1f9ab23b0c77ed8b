#pragma once
// A small pool of copies of one template, for short-lived effects shown again and again (the tap
// effect): copies are made up front, handed out in the order they were made, hidden and put back under
// the pool's parent when returned, and a new copy is made only when every one is in use. A copy that
// has a member `origin` (a pointer to its pool) learns where to return itself.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Node.h"

namespace Velmora {

template <class T>
class PreloadPool {
public:
    struct Entry {
        T* instance = nullptr;
        std::unique_ptr<T> held;  // the copy while it has no parent
        bool isUsing = false;
    };

    explicit PreloadPool(std::function<std::unique_ptr<T>()> copyTemplate) : copy_(std::move(copyTemplate)) {}
    ~PreloadPool() { UnloadAll(); }
    PreloadPool(const PreloadPool&) = delete;
    PreloadPool& operator=(const PreloadPool&) = delete;

    // Makes num copies now under parent (none: the pool holds them), shown only if isUsing.
    void Load(UI::Node* parent, int num, bool isUsing) {
        parentObj_ = parent;
        for (int i = 0; i < num; ++i) Make(isUsing);
    }
    void Load(int num, bool isUsing) { Load(parentObj_, num, isUsing); }

    T& GetInstance() {
        for (Entry& entry : loadedLists_) {
            if (entry.isUsing) continue;
            entry.isUsing = true;
            entry.instance->SetVisible(true);
            return *entry.instance;
        }
        return *Make(true).instance;
    }
    T& GetInstance(UI::Node& parent) {
        T& instance = GetInstance();
        MoveUnder(Find(instance), &parent);
        return instance;
    }
    T& GetInstance(Vec2 position, float rotation) {
        T& instance = GetInstance();
        instance.SetPosition(position);
        if constexpr (requires(T & t) { t.SetRotation(rotation); }) instance.SetRotation(rotation);
        return instance;
    }

    // Hides the copy, marks it free and puts it back under the pool's parent.
    void Release(T& target) {
        Entry* entry = Find(target);
        if (entry == nullptr) return;
        target.SetVisible(false);
        entry->isUsing = false;
        MoveUnder(entry, parentObj_);
    }

    void UnloadAll() {
        for (Entry& entry : loadedLists_) {
            if (entry.held == nullptr && entry.instance->Parent() != nullptr) entry.instance->Destroy();
        }
        loadedLists_.clear();
    }

    const std::vector<Entry>& LoadedLists() const { return loadedLists_; }
    UI::Node* ParentObj() const { return parentObj_; }

private:
    Entry& Make(bool isUsing) {
        std::unique_ptr<T> copy = copy_();
        if constexpr (requires(T & t) { t.origin = this; }) copy->origin = this;
        copy->SetVisible(isUsing);
        Entry entry;
        entry.instance = copy.get();
        entry.isUsing = isUsing;
        entry.held = std::move(copy);
        loadedLists_.push_back(std::move(entry));
        MoveUnder(&loadedLists_.back(), parentObj_);
        return loadedLists_.back();
    }
    Entry* Find(const T& target) {
        for (Entry& entry : loadedLists_) {
            if (entry.instance == &target) return &entry;
        }
        return nullptr;
    }
    void MoveUnder(Entry* entry, UI::Node* parent) {
        if (entry == nullptr) return;
        std::unique_ptr<T> node = std::move(entry->held);
        if (node == nullptr && entry->instance->Parent() != nullptr) {
            if (entry->instance->Parent() == parent) return;
            std::unique_ptr<UI::Node> detached = entry->instance->Parent()->Detach(*entry->instance);
            node.reset(static_cast<T*>(detached.release()));
        }
        if (parent == nullptr) {
            entry->held = std::move(node);
        } else if (node != nullptr) {
            parent->AddChild(std::move(node));
        }
    }

    std::function<std::unique_ptr<T>()> copy_;
    std::vector<Entry> loadedLists_;
    UI::Node* parentObj_ = nullptr;
};

}  // namespace Velmora
