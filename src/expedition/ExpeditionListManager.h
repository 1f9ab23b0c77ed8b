#pragma once
// The expedition list ("ExpeditionList"), opened from the footer's 探索 button over the battle: one
// button per open place; a place opens its screen on top.
#include <memory>
#include <vector>

#include "expedition/ExpeditionPlaceListButtonController.h"
#include "platform/ui/ScrollList.h"
#include "presentation/MenuManagerBase.h"

namespace Velmora {

class ExpeditionListManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "ExpeditionList";

    ExpeditionListManager();
    void Start() override;
    void Initialize();

    void CreateExpeditionPlaceList();
    void UpdateExpeditionPlaceList();
    void Close();

private:
    UI::ScrollList* list_;
    std::vector<std::unique_ptr<ExpeditionPlaceListButtonController>> buttons_;
    bool closing_ = false;
};

}  // namespace Velmora
