#pragma once
// The environment settings pop-up: the shadow switch, the four mutually exclusive sky switches (noon,
// evening, night, legacy) and the list of battle fields, each stored in the settings the moment it
// changes. A field's thumbnail, its scenery drawn small, stays transparent until it has been drawn.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class EnvironmentSettingsPopupController : public PopupControllerBase {
public:
    explicit EnvironmentSettingsPopupController(std::string name);
    void SetUp();

    UI::Toggle& ShadowToggle() { return *shadowToggle_; }
    // 0 noon, 1 evening, 2 night, 3 legacy.
    UI::Toggle& SkyToggle(int index) { return *skyToggles_[static_cast<size_t>(index)]; }

    UI::ScrollList& FieldList() { return *fieldList_; }

private:
    void BuildFieldList();
    void LoadThumbnails();
    void MarkSelectedField();
    UI::Toggle& Row(const char* name, const char* label, float top);

    UI::Toggle* shadowToggle_;
    std::array<UI::Toggle*, 4> skyToggles_{};
    UI::ScrollList* fieldList_;
    std::shared_ptr<UI::ToggleGroup> skyGroup_ = std::make_shared<UI::ToggleGroup>();
    // Each field's id and its thumbnail, in list order.
    std::vector<std::pair<int, UI::Image*>> thumbnails_;
};

}  // namespace Velmora
