/*
 * Keeps one figure of each boss under its own node and hides them all until OpenOne shows one. The
 * figures stand in the order of BossList, so an index into that list picks the same boss here.
 */
#include "battle/enemies/venture_panel_boss_camera_controller.h"

#include "battle/enemies/enemy.h"
#include "battle/game_manager.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "foundation/foundation.h"

namespace ember {

void VenturePanelBossCameraController::OnCreate() {
    // Init isn't called on these copies, so they get no record, no health bar and no walking
    // routine.
    for (const Template& boss : Tables().BossList) enemyList.push_back(boss.Instantiate<Enemy>(GetNode()));
    Manager().VentureCameraController = this;
    CloseAll();
}

void VenturePanelBossCameraController::CloseAll() {
    for (const Ref<Enemy>& boss : enemyList) boss->SetActive(false);
}

void VenturePanelBossCameraController::OpenOne(int index) {
    // Hiding all of them first means that an index out of range leaves the stage empty.
    CloseAll();
    if (index >= 0 && index < std::ssize(enemyList)) enemyList[index]->SetActive(true);
}

int VenturePanelBossCameraController::GetRandIndex() const {
    return RandomInt(0, static_cast<int>(enemyList.size()));
}

}  // namespace ember
