#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/text/text.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/ui.h"
#include "ui/tutorial/tip_finger_ui.h"

namespace ember {

/// The first-run tutorial. A mask blocks the screen, and each step lets the player tap one thing under a spotlight.
class TeachUI : public UI {
public:
    enum class TeachPos { Top, Bottom };

    Ref<Node> maskNode, lookAtNode, lookAt, Hand;
    Ref<Image> tipEff;
    /// Takes the player's tap, and hands it on to the step's target.
    Ref<Button> btn;
    Ref<Node> TipsNode;
    Ref<Text> tips;
    Ref<Node> topPos, bottomPos;
    /// The course's own list and not a copy, since the weapon hub rewrites some of the targets.
    std::span<const Ref<Node>> teachTrigger;

    FIELDS(UI, maskNode, lookAtNode, lookAt, Hand, tipEff, btn, TipsNode, tips, topPos, bottomPos)

    using UI::ShowUI;
    void ShowUI() override;
    void HideAll();
    void ShowMsg(const std::string& message, TeachPos pos);
    void ShowHand(Vec2 position);
    void ShowLookAt(Vec2 position, Action onTap);

private:
    /// What one step says, and how the tutorial goes on from its tap.
    struct Lesson {
        /// Counted from 1.
        size_t number;
        std::string_view term;
        /// Null when the tutorial waits for the level's end.
        void (TeachUI::*next)();
        /// Seconds from the tap to the next step.
        float pause = 0.5f;
        TeachPos pos = TeachPos::Bottom;
        /// Runs after the click, so that a task made here replaces the one that the click has started.
        void (*then)() = nullptr;
    };

    void OnCreate() override { LoopPressingHand(*this, *Hand, tipEff); }
    void OnFrame() override;
    void Teach(const Lesson& lesson);
    void TakeTap(const Lesson& lesson);
    void OnPassFinish(bool isWin);

    // The twenty steps, in order.
    void T1(), T2(), T3(), T4(), T5(), T6(), T7(), T8(), T9(), T10();
    void T11(), T12(), T13(), T14(), T15(), T16(), T17(), T18(), T19(), T20();
    void Finish();

    /// Of the step on show.
    Ref<Node> target;
    Tween typing;
    Tween narrowing;
};

}  // namespace ember
