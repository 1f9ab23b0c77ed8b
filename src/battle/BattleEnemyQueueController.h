#pragma once
// The upcoming-enemy strip: the next five enemies of the ladder, each with its species and element
// and a boss mark. When the current enemy changes, the top entry leaves, the rest move up and the
// next one joins at the bottom.
#include <deque>

#include "platform/Owner.h"
#include "platform/ui/Node.h"

namespace Velmora {

class BattleEnemyQueueController : public Owner {
public:
    static constexpr int QueueCount = 5;
    static constexpr float InfoHeight = 30;
    static constexpr double kMoveSeconds = 0.25;

    explicit BattleEnemyQueueController(UI::Node& parent);

    // Starts on the first frame at which a current enemy exists.
    void Start();
    void SetShown(bool shown) { root_->SetVisible(shown); }
    UI::Node& Root() { return *root_; }

private:
    struct Entry {
        UI::Node* node;
        float fromY;
        float toY;
    };
    void AddEntry(int offset, int slot);
    void Advance();

    UI::Node* root_;
    std::deque<Entry> entries_;
    double moveStart_ = -1;
    bool started_ = false;
};

}  // namespace Velmora
