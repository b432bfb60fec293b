#pragma once

#include <vector>

#include "foundation/presentation/game_component.h"

namespace ember {

class EnemyHealthBar;

/// Keeps what is written over the field readable, at the end of every frame, when the enemies have taken their steps.
/// Health labels of enemies that stand close leave out their armor, and each then stands under its enemy's feet or
/// over the damage numbers that rise from it, clear of the others and of the boss, whose label and figure keep their
/// place. A damage number that a newer one runs into gives way to it.
class FieldSpacer : public GameComponent {
public:
    /// The lowest that a label may reach, in the world: the ground under the feet of the nearest enemies, below which
    /// stand the panels and most of the swords.
    float floor = 0;

    FIELDS(GameComponent, floor)

private:
    void OnStart() override { StartRoutine(Space()); }
    Routine Space();
    void PlaceLabels();
    /// The labels of the enemies but the bosses, back in their first form and place; what the bosses' labels and
    /// figures cover goes into `fixed`.
    std::vector<EnemyHealthBar*> LabelsToPlace(std::vector<Rect>& fixed);
    void RetireCoveredNumbers();
};

}  // namespace ember
