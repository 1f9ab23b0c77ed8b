#pragma once
// Asking the player for a store review: the request pop-up, whose review button closes it and opens
// the game's store page in the system browser. The store page is the machine setting [store]
// android_url of config.toml (StoreSettings), read when the manager is first used.
#include <string>

namespace Velmora {

class ReviewManager {
public:
    static ReviewManager& Instance();
    ReviewManager();

    static void ShowReviewPopup();

    const std::string& StoreUrl() const { return storeUrl_; }
    void SetStoreUrl(std::string url) { storeUrl_ = std::move(url); }
    // Opens the store page; false when there is none or the platform could not open it.
    bool OpenStorePage() const;

private:
    std::string storeUrl_;
};

}  // namespace Velmora
