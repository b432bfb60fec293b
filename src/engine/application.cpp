#include "engine/application.h"

#include <csignal>

#include "engine/components.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/run_mode.h"
#include "engine/graphics/immediate/immediate_mode.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_types.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_state.h"
#include "engine/widgets/layout.h"

namespace ember {

Application::Application(Options options) {
    // Other threads use these two, so they come first and end last.
    App<Log>();
    App<MainThreadQueue>();
    // A limit on the size of files would end the process at the write that passes it. That write fails instead, and
    // is handled as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    Provide(std::make_unique<Folders>(std::move(options.folders)));
    Provide(std::move(options.clock));
    Provide(std::make_unique<Random>(options.seed));
    App<RunMode>().scripted = options.scripted;
    AddEngineComponents(App<ComponentTypes>());
}

Application::~Application() {
    // While every system still stands, since the destroy hooks use them.
    App<Scene>().Clear();
}

void Application::Frame() {
    Time& time = App<Time>();
    ++time.frame;
    App<Clock>().OnFrame();
    App<Input>().Dispatch();
    while ((time.step + 1) * Time::framesPerSecond <= time.frame * Time::stepsPerSecond) Step();

    App<MainThreadQueue>().Drain();
    App<Scene>().RunFrameHooks();
    App<RoutineRunner>().Run(Wait::Phase::Frame);
    App<TweenRunner>().Run();
    App<RoutineRunner>().Run(Wait::Phase::EndOfFrame);
    if (ImmediateMode* immediate = FindApp<ImmediateMode>()) immediate->RunPass();
    App<Scene>().FinishFrame();
    App<LayoutQueue>().Flush();
}

void Application::Step() {
    ++App<Time>().step;
    App<Scene>().RunStepHooks();
    App<Physics>().Step();
    App<RoutineRunner>().Run(Wait::Phase::Step);
}

void Application::SetFocus(bool hasFocus) {
    App<Scene>().ForEachRunning([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Application::Quit() {
    App<Scene>().ForEachRunning([](Component& component) { component.OnQuit(); });
}

}  // namespace ember
