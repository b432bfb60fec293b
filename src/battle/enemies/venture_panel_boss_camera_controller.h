#pragma once

#include <vector>

#include "engine/graphics/view/camera.h"
#include "foundation/presentation/game_component.h"

namespace ember {

class Enemy;

/// A stage off the field with one idle copy of every boss, filmed for the daily boss's page.
class VenturePanelBossCameraController : public GameComponent {
public:
    std::vector<Ref<Enemy>> enemyList;
    Ref<Camera> camera;

    FIELDS(GameComponent, camera)

    void CloseAll();
    void SwitchCam(bool isActive) { camera->SetActive(isActive); }
    void OpenOne(int index);
    int GetRandIndex() const;

private:
    void OnCreate() override;
};

}  // namespace ember
