#include "app/game.h"

#include "app/components.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace ember {

Game::Game(Options options) : application({{options.dataFolder}, std::move(options.clock), options.seed}) {
    AddGameComponents(App<ComponentTypes>());
    App<Scene>().Load(options.firstScene.empty() ? "Boot" : options.firstScene);
}

}  // namespace ember
