#pragma once
// A screen (scene): a named object that builds a tree of named nodes. The scene manager creates it by
// name, puts its tree on the stage while it is loaded, and destroys it (and all the frame work it
// owns) when it is unloaded.
#include <memory>
#include <string>

#include "platform/Owner.h"
#include "platform/ui/Node.h"

namespace Velmora::Scene {

class Screen : public Owner {
public:
    explicit Screen(std::string name);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& Name() const { return name_; }
    // The screen's 2D tree; its root is named after the screen.
    UI::Node& Root() { return *root_; }
    // Runs once, right after the screen has been created and put on the stage.
    virtual void Start() {}

private:
    std::string name_;
    std::unique_ptr<UI::Node> root_;
};

}  // namespace Velmora::Scene
