#pragma once
// The bar over a suppression fight, in place of the ordinary header: the boss's name, the seconds
// left, the item button (not against a boss that forbids items) and the leave button. Made once, on
// first use, and kept across the fight's screen loads; shown by Initialize, taken away by Remove.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace Velmora {

class SuppressionHeaderManager {
public:
    static SuppressionHeaderManager& Instance();
    SuppressionHeaderManager();
    ~SuppressionHeaderManager();

    // For the boss of the suppression model; shows the bar.
    void Initialize();
    void Remove();
    // "Show" / "Hide" of the bar's buttons and countdown (skills hide it while their camera work plays).
    void ShowOrHideMenuUI(bool isShow);
    // The player confirmed leaving.
    std::function<void()> OnEscaped;

    UI::Node& Root() { return *root_; }
    UI::Button& ItemButton() { return *itemButton_; }
    UI::Button& EscapeButton() { return *escapeButton_; }

private:
    // The fight still runs: time left and the boss standing.
    static bool IsFightRunning();
    void Refresh();

    std::unique_ptr<UI::Node> root_;
    UI::Node* menu_;
    UI::Text* enemyNameText_;
    UI::Text* restTimeText_;
    UI::Button* itemButton_;
    UI::Button* escapeButton_;
    bool cantUseItem_ = false;
    int shownRestTime_ = -1;
};

}  // namespace Velmora
