#pragma once

#include "engine/widgets/button.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The mark that stays at the top of the screen while the game cannot save, until a save succeeds. A tap says why
/// again.
class SaveMark : public GameComponent {
public:
    Ref<Button> markBtn;

    FIELDS(GameComponent, markBtn)

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace ember
