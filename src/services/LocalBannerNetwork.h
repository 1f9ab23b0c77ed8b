#pragma once
// The desktop's banner: a strip across the bottom of the screen, shown once it has loaded and never
// taken away. It lies under the screens: the battle keeps its bottom strip free for it (its footer
// sits above), and a menu screen opened over the battle covers it.
#include <string>

#include "services/LocalAdUnit.h"

namespace Velmora {

class LocalBannerNetwork : public LocalAdUnit {
public:
    static constexpr int kCanvasOrder = -10;  // under the screens' canvases
    static constexpr float kHeight = 100;

    explicit LocalBannerNetwork(std::string rootName = "Banner");

    // Shows the loaded banner; false when none is loaded or it shows already.
    bool Show();
};

}  // namespace Velmora
