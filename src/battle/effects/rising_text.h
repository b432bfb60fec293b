#pragma once

#include <string>

#include "engine/graphics/text/text.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// In the world: how far a damage number rises from where it is shown, and half the height of a critical hit's, the
/// tallest, outline and all.
inline constexpr float damageRise = 0.6f;
inline constexpr float damageHalfHeight = 0.25f;

/// The number that rises from a struck enemy.
class DamageTextObj : public GameComponent {
public:
    Ref<Text> text;

    FIELDS(GameComponent, text)

    void ShowDamage(Vec2 pos, uint64_t value, bool isDouble);
};

/// A short message that rises over the screen.
class TipsUI : public GameComponent {
public:
    Ref<Text> messText;

    FIELDS(GameComponent, messText)

    void Init(Vec2 pos, const std::string& mess);
};

}  // namespace ember
