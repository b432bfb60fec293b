#include <gmock/gmock.h>

#include <set>

#include "engine/scene/scene.h"
#include "screens/feature_test.h"
#include "screens/venture/venture_panel.h"

namespace ember {
namespace {

/// Shows all that lies under `node`, so that it is created, and names the enabled buttons left without a handler.
void FindIdleButtons(Node& node, std::set<std::string>& idle) {
    node.SetActive(true);
    const Button* button = node.Get<Button>();
    if (button && button->IsInteractable() && button->onClick.IsEmpty()) idle.insert(node.id);
    for (size_t i = 0; i < node.ChildCount(); ++i) FindIdleButtons(node.Child(i), idle);
}

using WiringTest = FeatureTest;

TEST_F(WiringTest, EveryButtonOfEveryPanelHasAHandler) {
    StartAtLevel(600, R"("IAPData": {"IsCanShowStartBonus_1": true, "IsOutfitBonus_1_Showing": true,
                                     "OutfitBonusTimer": 9000})");
    VentureHub().UpdatePanel_2();
    std::set<std::string> idle;
    FindIdleButtons(App<Scene>().Root(), idle);
    // Three stay hidden for good; the trial's and the tutorial's are bound when they are shown.
    EXPECT_THAT(idle, testing::UnorderedElementsAre("SDK_AddToDesktopBtn", "SDK_EntryBonusBtn", "SDK_ShareBtn",
                                                    "canNull_VideoBtn", "btn"));
}

}  // namespace
}  // namespace ember
