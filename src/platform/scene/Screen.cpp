/*
 * Creates a screen's stretched root, named from name_, which is initialised first.
 */
#include "platform/scene/Screen.h"

namespace Velmora::Scene {

Screen::Screen(std::string name) : name_(std::move(name)), root_(std::make_unique<UI::Node>(name_)) {
    root_->Stretch();
}

Screen::~Screen() = default;

}  // namespace Velmora::Scene
