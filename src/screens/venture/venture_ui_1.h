/*
 * Declares the component for one floor, whose floor number, reward and claim state are held beside
 * the widgets that show them.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/reward_group.h"

namespace ember {

/// One floor of the tower.
class VentureUI_1 : public GameComponent {
public:
    Ref<Button> yesBtn;
    Ref<Node> tipObj;
    Ref<Text> indexText;
    std::vector<Ref<Node>> itemList;
    std::vector<Ref<Image>> iconList;
    std::vector<Ref<Text>> numberTextList;
    std::vector<Ref<Node>> maskList;
    Ref<Node> totalMask;
    // Empty until a reward is assigned, so test it before reading. Like passIndex it stays out of
    // FIELDS, which lists just the widgets.
    std::optional<RewardGroup> rwardGroup;
    int passIndex = 0;

    FIELDS(GameComponent, yesBtn, tipObj, indexText, itemList, iconList, numberTextList, maskList, totalMask)

    void Init(int passCount, bool canGet, bool isGet);
    void UpdateContent(bool canGet, bool isGeted);

private:
    void OnCreate() override;
    void Start() const;
};

}  // namespace ember
