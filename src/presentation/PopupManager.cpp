/*
 * Keeps all pop-ups as children of one holder node on a canvas of its own. Queries and bulk
 * closing both start from ActivePopups(), which reads the holder's children afresh.
 */
#include "presentation/PopupManager.h"

#include "platform/Runtime.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"

namespace Velmora {

PopupManager& PopupManager::Instance() { return Runtime::Current().Singleton<PopupManager>(); }

PopupManager::PopupManager() : root_(std::make_unique<UI::Node>("PopupManager")) {
    root_->Stretch();
    holder_ = &root_->Add<UI::Node>("PopupHolder");
    holder_->Stretch();
    UI::Stage::Instance().AddCanvas(*root_, CanvasOrder::kPopup);
}

PopupManager::~PopupManager() {
    // At shutdown the stage may already be gone, and then there is no canvas to remove.
    if (Runtime::Current().HasSingleton<UI::Stage>()) UI::Stage::Instance().RemoveCanvas(*root_);
}

std::vector<PopupControllerBase*> PopupManager::ActivePopups() const {
    std::vector<PopupControllerBase*> out;
    for (const auto& child : holder_->Children()) {
        // A destroyed pop-up can still be among the children, so it is skipped here.
        if (child->IsDestroyed()) continue;
        if (auto* popup = dynamic_cast<PopupControllerBase*>(child.get())) out.push_back(popup);
    }
    return out;
}

bool PopupManager::HasActivePopup() const { return !ActivePopups().empty(); }

void PopupManager::HideAll() {
    // The loop walks a separate list, so closing a pop-up cannot disturb it.
    for (PopupControllerBase* popup : ActivePopups()) popup->Hide();
}

void PopupManager::ClearAll() {
    for (PopupControllerBase* popup : ActivePopups()) popup->Destroy();
}

}  // namespace Velmora
