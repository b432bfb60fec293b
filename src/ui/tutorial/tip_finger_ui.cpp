/*
 * Loops a press animation of a hand and its ring, and lets a tap on the finger's button click the
 * node that it is attached to.
 */
#include "ui/tutorial/tip_finger_ui.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/foundation.h"

namespace ember {

void LoopPressingHand(Component& owner, Node& hand, const Ref<Image>& ring) {
    const Animate animate(&owner);
    // Captures by value, as the loop runs it long after this function has returned.
    const auto pulse = [animate, ring] {
        ring->GetNode().scale = {0, 0};
        ring->color = {1, 0.92156863f, 0.015686275f, 1};
        animate.Scale(ring, 2, 0.5f);
        animate.Fade(ring, 0, 0.5f);
    };
    // One cycle lasts 1 + 0.4 + 1 = 2.4 seconds, and the half-second ring ends within the last
    // step.
    animate.Sequence()
        .Append(animate.Scale(hand, 1, 1))
        .Append(animate.Scale(hand, 0.8f, 0.4f).OnComplete(pulse))
        .Append(animate.Scale(hand, 1, 1))
        .SetLoops(Tween::forever);
}

void TipFingerUI::Init(Ref<Node> target, Action onTap) {
    if (isInited) return _QelLog::Error(GetNode().id, "");
    if (!_QelLog::IsNotNull(target)) return;
    GetNode().SetParent(*target);
    tipBtn->onClick.Set(this, [this, target, onTap = std::move(onTap)] {
        Input::Click(*target);
        Invoke(onTap);
        Destroy();
    });
    isInited = true;
}

}  // namespace ember
