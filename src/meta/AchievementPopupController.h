#pragma once
// The achievement list, opened by the header's ★ button: claimable achievements first, then open
// ones, then claimed ones. Achievements behind an unreached prerequisite are not listed.
#include <string>

#include "platform/ui/ScrollList.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class AchievementPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "AchievementPopupController";

    explicit AchievementPopupController(std::string name = kName);

    void SetUp();

    UI::ScrollList& List() { return *list_; }

private:
    void UpdateProgress();

    UI::ScrollList* list_;
    UI::Text* progressText_;
};

}  // namespace Velmora
