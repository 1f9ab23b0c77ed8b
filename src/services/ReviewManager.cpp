/*
 * Holds the store address, read from the config file at construction, and opens it on request
 * through the platform. SetStoreUrl replaces it in memory only.
 */
#include "services/ReviewManager.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "presentation/PopupManager.h"
#include "services/CloudSettings.h"
#include "services/StoreSettings.h"

namespace Velmora {

ReviewManager& ReviewManager::Instance() { return Runtime::Current().Singleton<ReviewManager>(); }

ReviewManager::ReviewManager() : storeUrl_(StoreSettings::Load(CloudSettings::DefaultPath()).androidUrl) {}

void ReviewManager::ShowReviewPopup() { PopupManager::Instance().RequestReviewPopupController().SetUp(); }

bool ReviewManager::OpenStorePage() const {
    // StoreSettings yields no empty address, so this case arises only after SetStoreUrl was given
    // an empty one.
    if (storeUrl_.empty()) {
        Log::Get("services").warn("no store page is set; the review request has nowhere to go");
        return false;
    }
    return Runtime::Current().Platform().OpenUrl(storeUrl_);
}

}  // namespace Velmora
