// The characters' icons as painted: a character still to be met shows its outline dark on a night-blue
// disc with a pale question mark, none of its own colours, and its outline is its own.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "master/MasterDataManager.h"
#include "presentation/art/CharaIconArt.h"
#include "support/HeadlessTest.h"

namespace Velmora::Art {
namespace {

using CommonLibrary::CharaType;

struct Rgba {
    int r, g, b, a;
};
Rgba At(const Render::TextureData& t, int x, int y) {
    const uint8_t* p = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}
int Near(Rgba p, Color c) {
    return std::abs(p.r - static_cast<int>(c.r * 255)) + std::abs(p.g - static_cast<int>(c.g * 255)) +
           std::abs(p.b - static_cast<int>(c.b * 255));
}

class CharaIconArtTest : public Testing::HeadlessTest {};

TEST_F(CharaIconArtTest, ACharacterNotYetMetIsItsDarkOutlineWithAQuestionMark) {
    const auto& master = Master::MasterDataManager::Instance();
    std::vector<std::pair<CharaType, int>> charas;
    for (const auto& row : master.BattleCharaMaster().param) charas.push_back({CharaType::BattleChara, row.Id()});
    for (const auto& row : master.SupportCharaMaster().param) charas.push_back({CharaType::SupportChara, row.Id()});
    ASSERT_GT(charas.size(), 10u);
    std::set<std::vector<bool>> outlines;
    for (const auto& [type, id] : charas) {
        SCOPED_TRACE(::testing::Message() << (type == CharaType::BattleChara ? "battle " : "support ") << id);
        const Render::TextureData t = CharaIconArt::PaintUnmet(type, id);
        ASSERT_EQ(t.width, CharaIconArt::kSize);
        const int n = t.width;
        EXPECT_EQ(At(t, 1, 1).a, 0) << "cut round: the corners are clear";
        int figure = 0, mark = 0, opaque = 0, coloured = 0;
        std::vector<bool> outline;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const Rgba p = At(t, x, y);
                const bool isFigure = p.a > 250 && Near(p, CharaIconArt::kUnmetFigure) < 30;
                outline.push_back(isFigure);
                if (p.a < 250) continue;
                ++opaque;
                figure += isFigure;
                mark += Near(p, CharaIconArt::kUnmetMark) < 30;
                // Night blues and the pale mark only: no hair, skin or outfit colour of the character.
                coloured += p.b + 8 < std::max(p.r, p.g);
            }
        }
        EXPECT_GT(figure, opaque / 6) << "the outline fills a good part of the disc";
        EXPECT_LT(figure, opaque * 3 / 4) << "the disc shows around the outline";
        EXPECT_GT(mark, n * n / 200) << "the question mark shows";
        EXPECT_EQ(coloured, 0) << "none of the character's own colours";
        outlines.insert(outline);
    }
    // Hair styles differ: the outlines tell the battle characters apart before they are met.
    EXPECT_GE(outlines.size(), 5u);
}

// Each support character is the spirit of something of its own (a lantern, a bell, a sleepy cat …): no
// two share an outline, so they tell apart by shape and not by colour alone.
TEST_F(CharaIconArtTest, EverySupportCharacterHasAShapeOfItsOwn) {
    const auto& master = Master::MasterDataManager::Instance();
    std::set<std::vector<bool>> outlines;
    size_t count = 0;
    for (const auto& row : master.SupportCharaMaster().param) {
        const Render::TextureData t = CharaIconArt::PaintUnmet(CharaType::SupportChara, row.Id());
        std::vector<bool> outline;
        for (int y = 0; y < t.height; ++y) {
            for (int x = 0; x < t.width; ++x) outline.push_back(Near(At(t, x, y), CharaIconArt::kUnmetFigure) < 30);
        }
        outlines.insert(outline);
        ++count;
    }
    ASSERT_GE(count, 16u);
    EXPECT_EQ(outlines.size(), count);
}

}  // namespace
}  // namespace Velmora::Art
