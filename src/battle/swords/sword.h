#pragma once

#include <cmath>
#include <memory>

#include "engine/graphics/drawing/sprite_renderer.h"
#include "engine/graphics/effects/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "foundation/presentation/game_component.h"

namespace ember {

class EnemyData;
class Scabbard;
class SwordData;

/// A flying sword. It turns toward an enemy, dashes through it and comes round again, until it breaks.
class Sword : public GameComponent {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<TrailRenderer> trailRenderer;
    bool isBroken = false;
    bool isFlying = false;
    std::shared_ptr<SwordData> swordData;
    Ref<Scabbard> scabbard;
    Tween moveTween;
    Tween floatTween;

    FIELDS(GameComponent, spriteRenderer, trailRenderer)

    static Ref<Sword> CreatNew(Scabbard& scabbard, const std::shared_ptr<SwordData>& swordDataOfUser);
    void Shoot();
    /// Hides the sword, which ends its flight.
    void Withdraw();
    /// Puts the sword in its holder, whole.
    void MakeReady();
    void UpdateDurability(const EnemyData& enemy);
    void OnBroken();

    static float MakeSureRightRotation(float rotation) { return std::fmod(rotation + 360, 360.0f); }
    /// Degrees counter-clockwise from up, from -180 to 180.
    static float GetAngle(Vec2 from, Vec2 to);
    void FloatTween() {}

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnSetChanged(bool isOn) { trailRenderer->SetEnabled(isOn); }
    Routine Fly();
    Routine TurnToward(Vec2 aim);
    Routine DashThrough(Vec2 aim);
};

}  // namespace ember
