/*
 * Turns the recorder's figures into a column of headed, striped rows. The rows come as one flat
 * sequence, and a heading is inserted wherever the section name changes, while a running offset
 * places each node below the one before.
 */
#include "meta/StatisticsPopupController.h"

#include <cctype>

#include "core/StatisticsRecorder.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

constexpr float kRowHeight = 50;
constexpr float kSectionHeight = 54;

// "enemiesDefeated" -> "EnemiesDefeatedRow".
std::string RowName(std::string_view key) {
    std::string name(key);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + "Row";
}

}  // namespace

StatisticsPopupController::StatisticsPopupController(std::string name)
    : PopupControllerBase(std::move(name), {660, 1160}) {
    list_ = &Content().Add<UI::Node>("StatisticsList");
    list_->Stretch();
}

void StatisticsPopupController::SetUp() {
    SetTitle("統計");
    const auto rows = CommonLibrary::StatisticsRecorder::Instance().Figures().Rows();
    float top = 0;
    std::string_view section;
    int shade = 0;
    for (const auto& row : rows) {
        // Rows of one section must be adjacent, since a section that came back later would get a
        // second heading. The name starts out empty, so the first named section opens with a
        // heading too.
        if (row.section != section) {
            section = row.section;
            shade = 0;
            auto& heading = list_->Add<UI::Node>("Section" + std::string(row.key));
            heading.SetAnchors({0, 0}, {1, 0});
            heading.SetPivot({0.5f, 0});
            heading.SetPosition({0, top});
            heading.SetSize({0, kSectionHeight});
            UiTheme::Label(heading, "Title", std::string(section), 26, UiTheme::kGoldInk, UI::HAlign::Left, true)
                .Stretch(8, 8, 8, 10);
            auto& rule = heading.Add<UI::Image>("Rule", UiTheme::kGoldDeep);
            rule.SetAnchors({0, 1}, {1, 1});
            rule.SetPivot({0.5f, 1});
            rule.SetPosition({0, -4});
            rule.SetSize({0, 2});
            top += kSectionHeight;
        }
        // Stripes alternate from a tinted first row, and the count restarts under each heading.
        auto& line = list_->Add<UI::Image>(RowName(row.key), Color{0.16f, 0.13f, 0.22f, shade++ % 2 == 0 ? 0.06f : 0.0f});
        line.SetAnchors({0, 0}, {1, 0});
        line.SetPivot({0.5f, 0});
        line.SetPosition({0, top});
        line.SetSize({0, kRowHeight});
        line.SetCornerRadius(10);
        UiTheme::Label(line, "Label", std::string(row.label), 25, UiTheme::kInk, UI::HAlign::Left).Stretch(16, 0, 250, 0);
        UiTheme::Label(line, "Value", row.value, 26, UiTheme::kInk, UI::HAlign::Right, true).Stretch(200, 0, 16, 0);
        // A section of three rows takes 54 + 3 * 50 = 204, so the next heading starts 204 further
        // down.
        top += kRowHeight;
    }
    CloseButton().SetLabel("閉じる");
}

}  // namespace Velmora
