#pragma once
// The process-wide message bus: screens publish small message types and whoever is listening reacts
// (the support slots of the character list and of the detail screen follow the attendant changes).
// A subscription lives as long as its owner; publishing to nobody is fine.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Owner.h"

namespace Velmora {

class MessageBus {
public:
    static MessageBus& Instance();

    template <class Message>
    void Subscribe(const Owner& owner, std::function<void(const Message&)> handler) {
        handlers_[typeid(Message)].push_back({owner.Token(), [handler = std::move(handler)](const void* m) {
                                                  handler(*static_cast<const Message*>(m));
                                              }});
    }

    template <class Message>
    void Publish(const Message& message) {
        auto it = handlers_.find(typeid(Message));
        if (it == handlers_.end()) return;
        std::erase_if(it->second, [](const Entry& e) { return e.owner.expired(); });
        // A handler may subscribe or publish in turn: walk a copy.
        const std::vector<Entry> entries = it->second;
        for (const Entry& e : entries) {
            if (!e.owner.expired()) e.run(&message);
        }
    }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        std::function<void(const void*)> run;
    };
    std::unordered_map<std::type_index, std::vector<Entry>> handlers_;
};

}  // namespace Velmora
