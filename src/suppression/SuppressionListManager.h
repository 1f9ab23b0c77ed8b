#pragma once
// The suppression list ("SuppressionList"), from the footer's 討伐 button: one button per boss; a
// boss opens its information, then the member choice, and the fight begins.
#include <memory>
#include <vector>

#include "platform/ui/ScrollList.h"
#include "presentation/MenuManagerBase.h"
#include "suppression/SuppressionEnemyListButtonController.h"

namespace Velmora {

class SuppressionListManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "SuppressionList";

    SuppressionListManager();
    void Start() override;
    void Initialize();

    void CreateSuppressionEnemyList();
    void Close();

    // Enters suppression mode against this boss with these two: the normal enemy's hit points are
    // kept, the cool-down starts, the game saves, the pair is swapped and the boss comes on.
    static void StartSuppressionBattle(int suppressionEnemyId, int charaId1, int charaId2);

private:
    UI::ScrollList* list_;
    std::vector<std::unique_ptr<SuppressionEnemyListButtonController>> buttons_;
    bool closing_ = false;
};

}  // namespace Velmora
