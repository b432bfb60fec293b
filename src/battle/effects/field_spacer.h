#pragma once

#include "foundation/presentation/game_component.h"

namespace ember {

/// Keeps what is written over the field readable, at the end of every frame, when the enemies have taken their steps.
/// Health bars of enemies that stand close leave out their armor, and then the lowest keeps its place over its enemy
/// and each higher one rises just clear of those below it. A damage number that a newer one runs into gives way to it.
class FieldSpacer : public GameComponent {
private:
    void OnStart() override { StartRoutine(Space()); }
    Routine Space();
    void KeepBarsApart();
    void RetireCoveredNumbers();
};

}  // namespace ember
