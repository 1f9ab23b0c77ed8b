/*
 * Lays out the switches and headings once in the constructor; SetUp then reads the stored settings
 * into them and connects the handlers that write changes straight back. The battle field list is
 * built from the master data on the first SetUp and kept, so later calls only move its check mark.
 * Its thumbnails are filled in over the following frames.
 */
#include "presentation/EnvironmentSettingsPopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

// One sky switch: its node name, its caption and the type it stores.
struct SkyChoice {
    const char* name;
    const char* label;
    CommonLibrary::SkyboxType type;
};
// The order matters: skyToggles_ runs parallel to it, SkyToggle's index counts along it, and
// legacy must stay last because SetUp falls back to the last entry.
constexpr std::array<SkyChoice, 4> kSkies{{{"SkyNoonToggle", "昼の空", CommonLibrary::SkyboxType::Noon},
                                           {"SkyEveningToggle", "夕暮れの空", CommonLibrary::SkyboxType::Evening},
                                           {"SkyNightToggle", "夜の空", CommonLibrary::SkyboxType::Night},
                                           {"SkyLegacyToggle", "クラシック", CommonLibrary::SkyboxType::Legacy}}};

}  // namespace

EnvironmentSettingsPopupController::EnvironmentSettingsPopupController(std::string name)
    : PopupControllerBase(std::move(name), {660, 1120}) {
    shadowToggle_ = &Row("ShadowToggle", "影を表示する", 0);
    UiTheme::Label(Content(), "SkyHeading", "空の種類", 28, UiTheme::kGoldInk, UI::HAlign::Left, true)
        .Place({0, 0}, {0, 110}, {400, 50});
    // The rows start at 170, 266, 362 and 458; the last, 80 high, ends at 538, above the next
    // heading at 560.
    for (size_t i = 0; i < kSkies.size(); ++i) {
        skyToggles_[i] = &Row(kSkies[i].name, kSkies[i].label, 170 + 96 * static_cast<float>(i));
        skyToggles_[i]->SetGroup(skyGroup_);
    }
    UiTheme::Label(Content(), "FieldHeading", "バトルフィールド", 28, UiTheme::kGoldInk, UI::HAlign::Left, true)
        .Place({0, 0}, {0, 560}, {400, 50});
    fieldList_ = &Content().Add<UI::ScrollList>("FieldList", 10.0f);
    fieldList_->SetAnchors({0, 0}, {1, 1});
    fieldList_->SetPivot({0.5f, 0});
    fieldList_->SetPosition({0, 620});
    // With anchors on all four sides the size is relative to the content: 620 down and 620
    // shorter, the list reaches exactly to the bottom.
    fieldList_->SetSize({0, -620});
    CloseButton().SetLabel("閉じる");
}

void EnvironmentSettingsPopupController::BuildFieldList() {
    // Entries from an earlier SetUp are kept; building again would double both the list and
    // thumbnails_.
    if (!fieldList_->Content().Children().empty()) return;
    // The battle fields in id order.
    std::vector<const Master::FieldMaster::Param*> fields;
    for (const auto& row : Master::MasterDataManager::Instance().FieldMaster().param) fields.push_back(&row);
    // Only the pointers are sorted, and rows with equal ids keep their master data order.
    std::stable_sort(fields.begin(), fields.end(), [](const auto* a, const auto* b) { return a->Id() < b->Id(); });
    for (const auto* field : fields) {
        // MarkSelectedField recognises the entry by this name, so both must use the same format.
        auto& entry = fieldList_->Content().Add<UI::Button>(fmt::format("Field{}", field->Id()), Color::Rgb(0xfffaf0));
        entry.SetSize({0, 110});
        entry.SetCornerRadius(18);
        auto& frame = entry.Add<UI::Image>("Frame", Color::Rgb(0xd9cdb5));
        frame.Place({0, 0.5f}, {12, 0}, {150, 90});
        frame.SetCornerRadius(12);
        // The field's scenery drawn small; transparent until it has been drawn (LoadThumbnails).
        auto& thumbnail = frame.Add<UI::Image>("Thumbnail", Color{1, 1, 1, 0});
        thumbnail.Stretch(3, 3, 3, 3);
        thumbnail.SetCornerRadius(10);
        thumbnails_.emplace_back(field->Id(), &thumbnail);
        UiTheme::Label(entry, "Name", field->Name(), 28, UiTheme::kInk, UI::HAlign::Left, true).Stretch(180, 0, 70, 0);
        auto& mark = UiTheme::Label(entry, "Selected", "✓", 36, UiTheme::kGoldInk, UI::HAlign::Center, true);
        mark.Place({1, 0.5f}, {-16, 0}, {50, 60});
        const int id = field->Id();
        entry.SetOnClick([this, id] {
            CommonLibrary::GameManager::Instance().SettingInfo().SetFieldId(id);
            // Reads the id back from the settings, so it has to come after SetFieldId.
            MarkSelectedField();
        });
    }
    LoadThumbnails();
}

void EnvironmentSettingsPopupController::LoadThumbnails() {
    // One field a frame from the next one on, so that the pop-up opens at once.
    auto next = std::make_shared<size_t>(0);
    // The handler outlives this call, so the position is held in a shared pointer that keeps
    // counting from frame to frame.
    Runtime::Current().Frames().EveryFrameWhile(*this, [this, next] {
        // With three fields, three frames draw one each and the fourth finds the position at 3 and
        // ends the job.
        if (*next >= thumbnails_.size()) return false;
        const auto [fieldId, thumbnail] = thumbnails_[(*next)++];
        ContentPictures::FieldThumbnail(*thumbnail, fieldId, true);
        return true;
    });
}

// Compares every entry with the stored id, showing one mark and hiding the rest; an id that
// matches no field leaves the list without a mark.
void EnvironmentSettingsPopupController::MarkSelectedField() {
    const int selected = CommonLibrary::GameManager::Instance().SettingInfo().FieldId();
    for (const auto& entry : fieldList_->Content().Children()) {
        if (UI::Node* mark = entry->Find("Selected"))
            mark->SetVisible(entry->Name() == fmt::format("Field{}", selected));
    }
}

// Adds a switch as wide as the content, with top measured from the content's upper edge; the
// caption stops 140 short of the right end.
UI::Toggle& EnvironmentSettingsPopupController::Row(const char* name, const char* label, float top) {
    auto& toggle = Content().Add<UI::Toggle>(name);
    toggle.SetAnchors({0, 0}, {1, 0});
    toggle.SetPivot({0.5f, 0});
    toggle.SetPosition({0, top});
    toggle.SetSize({0, 80});
    UiTheme::Label(toggle, "Label", label, 30, UiTheme::kInk, UI::HAlign::Left).Stretch(0, 0, 140, 0);
    return toggle;
}

void EnvironmentSettingsPopupController::SetUp() {
    SetTitle("環境設定");
    auto& settings = CommonLibrary::GameManager::Instance().SettingInfo();
    // The setting says that shadows are off while the switch says they are on, so the value is
    // negated here and again in the handler.
    shadowToggle_->SetIsOn(!settings.IsShadowInvalid(), false);
    shadowToggle_->SetOnValueChanged(
        [](bool on) { CommonLibrary::GameManager::Instance().SettingInfo().SetIsShadowInvalid(!on); });
    const auto current = settings.SkyboxType();
    // Any stored value other than noon, evening or night draws the legacy sky.
    size_t selected = kSkies.size() - 1;
    // A stored evening gives 1; a type not in the table leaves the index at 3.
    for (size_t i = 0; i < kSkies.size(); ++i) {
        if (kSkies[i].type == current) selected = i;
    }
    skyToggles_[selected]->SetIsOn(true, false);
    BuildFieldList();
    MarkSelectedField();
    for (size_t i = 0; i < kSkies.size(); ++i) {
        const auto type = kSkies[i].type;
        skyToggles_[i]->SetOnValueChanged([type](bool on) {
            // Going from noon to night also turns noon off; only the switch going on may store its
            // type, or noon could be written back.
            if (on) CommonLibrary::GameManager::Instance().SettingInfo().SetSkyboxType(type);
        });
    }
}

}  // namespace Velmora
