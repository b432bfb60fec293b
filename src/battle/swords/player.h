#pragma once

#include <memory>
#include <vector>

#include "foundation/presentation/game_component.h"

namespace ember {

class EnemyData;
class Scabbard;
class SwordData;

/// The fan of swords. It launches them, and rolls the elements' skills on each of their hits.
class Player : public GameComponent {
public:
    std::vector<Ref<Scabbard>> scabbardList;
    /// The holders whose sword has not flown in this level.
    std::vector<Ref<Scabbard>> canUseScabbardList;
    /// Places for the holders that the fan itself has no room for.
    std::vector<Ref<Node>> extraScabbardPosList;

    FIELDS(GameComponent, extraScabbardPosList)

    void ShootSword();
    bool IsCanShoot() const { return !canUseScabbardList.empty(); }
    void ReloadScabbard(bool unused);
    /// A sword that has just got its first shape joins the running level.
    void AddSwordLevel_1(const std::shared_ptr<SwordData>& swordData);
    void CreatNewSowrd(const std::shared_ptr<SwordData>& swordData);
    void UpdateScabbardPos();
    Node* GetExtraScabbardPos(int index) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void RollElementSkills(SwordData& swordData, const std::shared_ptr<EnemyData>& enemyData);
    void UpdateElementLocks();
    Ref<Scabbard> AddScabbard(const std::shared_ptr<SwordData>& swordData);
};

}  // namespace ember
