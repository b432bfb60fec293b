#pragma once

#include <vector>

#include "engine/widgets/control.h"
#include "foundation/presentation/game_component.h"

namespace ember {

class EnemyHealthBar;
struct LabelPlacing;

/// Keeps what is written over the field readable, at the end of every frame, when the enemies have taken their steps.
/// A health label stands under its enemy's feet, or over the damage numbers that rise from it, clear of the other
/// labels, of the boss, whose label and figure keep their place, of the battle's controls and of the screen's edges.
/// It keeps the place it took while that place stays clear, so that it follows its enemy as one piece with it; when
/// something comes into its way it moves no further than it must; and once clear it drifts back towards its enemy's
/// feet, no faster than the eye follows. One left standing off its enemy slides back beside it, around the labels in
/// its way, as soon as room opens there. A damage number that a newer one runs into gives way to it.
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
    /// The labels of the enemies but the bosses, the nearest enemies first; what the bosses' labels and figures cover
    /// goes into `fixed`.
    std::vector<LabelPlacing> LabelsToPlace(std::vector<Rect>& fixed) const;
    /// Where the shown controls of the battle's interface stand, in the world.
    const std::vector<Rect>& Controls();
    void RetireCoveredNumbers();

    /// The controls of the battle's interface, gathered once: it makes no new ones.
    std::vector<Ref<Control>> controls;
    /// Which of them were shown, and where, when last measured.
    std::vector<bool> shownControls;
    std::vector<Rect> controlRects;
    Vec2 measuredViewSize{0, 0};
    int64_t measuredFrame = 0;
    /// The labels on their way back nearer their enemies, which go on looking for their way in every frame.
    std::vector<const EnemyHealthBar*> comingNearer;
};

}  // namespace ember
