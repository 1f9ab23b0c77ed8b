// The count texts of the item icon: a cost shows the owned number red only while it is short.
#include <gtest/gtest.h>

#include "roster/ItemIconButtonController.h"

namespace Velmora {
namespace {

TEST(ItemIconButtonControllerTest, CountTexts) {
    struct Case {
        int required, owned;
        const char* text;
    };
    for (const Case& c : {Case{5, 3, "<color=red>3</color>/5"}, Case{5, 5, "5/5"}, Case{5, 9999, "9999/5"},
                          Case{1, 0, "<color=red>0</color>/1"}}) {
        EXPECT_EQ(ItemIconButtonController::RequiredQuantityText(c.required, c.owned), c.text);
    }
    EXPECT_EQ(ItemIconButtonController::OwnedQuantityText(0), "x0");
    EXPECT_EQ(ItemIconButtonController::OwnedQuantityText(9999), "x9999");
}

}  // namespace
}  // namespace Velmora
