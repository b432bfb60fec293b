/*
 * Sends a text straight up, fades it out towards the end and destroys it on arrival. Damage
 * numbers and tips share this motion and differ in height and lettering.
 */
#include "battle/effects/rising_text.h"

#include "engine/graphics/drawing/groups.h"
#include "engine/tween/tween.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

constexpr float riseSeconds = 2;
constexpr float fadeSeconds = 0.4f;

void RiseAndVanish(Component& object, Vec2 from, float height) {
    object.GetNode().SetWorldPosition(from);
    const Animate animate(&object);
    animate.Move(object, from + Vec2{0, height}, riseSeconds).OnComplete([&object] { object.Destroy(); });
    // Starts after 1.6 of the 2 seconds, so that fade and rise end together.
    animate.Fade(Ref(object.Get<CanvasGroup>()), 0, fadeSeconds).SetDelay(riseSeconds - fadeSeconds);
}

}  // namespace

void DamageTextObj::ShowDamage(Vec2 pos, uint64_t value, bool isDouble) {
    text->SetText(UserDataGet::ConvertValueToString(value));
    if (isDouble) {
        // Scales the size already set, so a critical number must be shown only once: 20 becomes
        // 30, and a second call would make it 45.
        text->fontSize *= 1.5f;
        text->color = {1, 0, 0, 1};
        text->outlineColor = Color::FromBytes(0xfb, 0xf3, 0xdf);
    }
    RiseAndVanish(*this, pos, damageRise);
}

void TipsUI::Init(Vec2 pos, const std::string& mess) {
    messText->SetText(mess);
    RiseAndVanish(*this, pos, 1);
}

}  // namespace ember
