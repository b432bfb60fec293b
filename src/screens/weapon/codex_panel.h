/*
 * Declares the scrolling codex, its entries and the card with one design's numbers. The codex
 * makes its entries from a template and tells them to redraw, while each entry reads the table row
 * that Init gave it.
 */
#pragma once

#include <any>
#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "foundation/presentation/game_component.h"
#include "foundation/presentation/ui.h"
#include "foundation/tables/rows.h"

namespace ember {

/// One design in the codex: a silhouette until a sword has reached it.
class SwordOfCodexUI : public GameComponent {
public:
    Ref<Image> icon;
    Ref<Text> indexText, nameText;
    Ref<Button> btn;
    // Not owned: it points at the row passed to Init, which must outlive the entry. While it is
    // null, UpdateUI draws a black icon and turns the button off.
    const MatterSwordData* matterSwordData = nullptr;

    FIELDS(GameComponent, icon, indexText, nameText, btn)

    void Init(const MatterSwordData& row);
    void UpdateUI();
};

/// The forty sword designs.
class CodexPanel : public UI {
public:
    Ref<Button> closeBtn;
    Ref<Text> messText;
    Ref<ScrollRect> scrollRect;
    Template swordOfCodexPrefab;
    // OnCreate appends the entries in rising level order, and UpdateContent redraws them in turn.
    std::vector<Ref<SwordOfCodexUI>> swordUIList;

    FIELDS(UI, closeBtn, messText, scrollRect, swordOfCodexPrefab, swordUIList)

    using UI::ShowUI;
    void ShowUI() override;
    void UpdateContent() override;

private:
    void OnCreate() override;
};

/// The card of one design.
class WeaponMessPanel : public UI {
public:
    Ref<Text> indexText, nameText, attackText, durabilityText;
    Ref<Image> icon;
    Ref<Button> closeBtn;

    FIELDS(UI, indexText, nameText, attackText, durabilityText, icon, closeBtn)

    using UI::ShowUI;
    /// Takes a `MatterSwordData`.
    void ShowUI(const std::any& data) override;

private:
    void OnCreate() override { CloseOnTap(closeBtn); }
};

}  // namespace ember
