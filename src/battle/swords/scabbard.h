#pragma once

#include <memory>

#include "foundation/presentation/game_component.h"

namespace ember {

class SpriteRenderer;
class Sword;
class SwordData;

/// One place in the fan. It owns a sword, and shows that sword's shadow while it is out.
class Scabbard : public GameComponent {
public:
    Ref<SpriteRenderer> swordShadowRenderer;
    Ref<Sword> sword;
    uint64_t defultDurability = 0;
    /// The sword was forged after its object was made.
    bool isChanged = false;
    bool isShoot = false;

    static Ref<Scabbard> CreatNewScabbard(Node& parent, const std::shared_ptr<SwordData>& swordData);
    void Shoot();
    void ReSetSword();
    /// Replaces the sword's object after a forge, unless it is flying or broken.
    void TryReloadSword(const std::shared_ptr<SwordData>& swordData);
    Ref<Sword> CreatNewSword(const std::shared_ptr<SwordData>& swordData);
    uint64_t GetDefultDurability() const { return defultDurability; }

private:
    void AddShadow();
};

}  // namespace ember
