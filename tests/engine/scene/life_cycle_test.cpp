/*
 * Pins down when components get their hooks and when routines, tweens, timers and signal handlers
 * run or end. Probe writes a line into a shared Journal for each hook; a test plays frames and
 * then takes the lines with Notes, which also empties the journal. Tests that need only an owner
 * for timers or handlers use a plain component, which writes nothing. The frame numbers follow
 * from 60 frames and 50 steps to a second.
 */
#include <gmock/gmock.h>

#include "engine/core/main_thread_queue.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Held by the App like the other shared objects, so a restart clears it as well.
struct Journal {
    std::vector<std::string> lines;
};

/// Writes each of its hooks into the journal.
class Probe : public Component {
public:
    // Runs inside the frame hook, after its note, so a test can act in the middle of a frame.
    Action onFrame;

    void Note(const std::string& what) { App<Journal>().lines.push_back(GetNode().id + " " + what); }

    // Takes its arguments by value: they are kept with the suspended routine, while a reference
    // could outlive the caller's string.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        Invoke(onFrame);
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() {
        App<ComponentTypes>().AddTag<Probe>("probe");
        Frames(1);  // The very first frame is shorter than a step.
    }

    // Returns what was noted since the last call and leaves the journal empty. Some tests call it
    // only to discard earlier lines.
    static std::vector<std::string> Notes() { return std::exchange(App<Journal>().lines, {}); }
    static Component& Plain() { return App<Scene>().Root().AddChild("plain").Add<Component>(); }
};

TEST_F(LifeCycle, CreatesInDocumentOrderAndHiddenNodesAtTheirFirstShow) {
    Node& a = Build(R"(<probe id="a"><probe id="b" active="false"/><probe id="c"/></probe>)");
    EXPECT_THAT(Notes(), ElementsAre("a create", "a enable", "c create", "c enable"));
    Frames(1);
    EXPECT_THAT(Notes(), ElementsAre("a start", "c start", "a step", "c step", "a frame", "c frame"));

    Node& b = *a.Find("b");
    // Only the first showing creates the node; later ones just enable it. It starts once, in the
    // next frame, and steps after "c" because it was enabled later.
    for (const bool active : {true, false, true}) b.SetActive(active);
    EXPECT_THAT(Notes(), ElementsAre("b create", "b enable", "b disable", "b enable"));
    Frames(1);
    EXPECT_THAT(Notes(), ElementsAre("b start", "a step", "c step", "b step", "a frame", "c frame", "b frame"));
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    Probe& p = *Build(R"(<probe id="p"/>)").Get<Probe>();
    Notes();
    // The calls are set up in another order than they run in, so the expected list shows the order
    // of the phases and not that of the calls. The tween lasts 0 seconds in order to finish within
    // this one frame.
    p.StartRoutine(p.NoteAfter(EndOfFrame(), "end of frame"));
    Animate(&p).Scale(p, 2, 0).OnComplete([&] { p.Note("tween"); });
    p.StartRoutine(p.NoteAfter(NextFrame(), "routine"));
    App<MainThreadQueue>().Post([&] { p.Note("queue"); });
    p.StartRoutine(p.NoteAfter(NextStep(), "step routine"));
    Frames(1);
    EXPECT_THAT(Notes(), ElementsAre("p start", "p step", "p step routine", "p queue", "p frame", "p routine",
                                     "p tween", "p end of frame"));

    Frames(60);
    // Sixty frames make one second, which holds 50 steps.
    EXPECT_THAT(Notes(), testing::Contains("p step").Times(50));
}

TEST_F(LifeCycle, AnObjectDestroyedInsideItsOwnHookStaysReadableButGetsNoMoreCalls) {
    Node& holder = Build(R"(<node pos="3 4"><probe id="a" pos="1 1"><probe id="b"/></probe></node>)");
    const Ref<Probe> a = holder.GetInChildren<Probe>();
    Frames(1);
    // This routine and the tween below are due later in the very frame in which the hook destroys
    // their owner, so neither may leave a note.
    a->StartRoutine(a->NoteAfter(NextFrame(), "routine"));
    Animate(a.Get()).Scale(a, 2, 0).OnComplete([&] { a->Note("tween"); });
    a->onFrame = [&] {
        Notes();
        a->Destroy();
        // The node leaves its parent at once, yet it can still work out its place from it: (3, 4)
        // plus (1, 1).
        EXPECT_EQ(holder.ChildCount(), 0u);
        holder.Destroy();
        EXPECT_EQ(a->GetNode().WorldPosition(), Vec2(4, 5));
    };
    Frames(1);
    EXPECT_THAT(Notes(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));

    // New objects may take over the freed storage. The old reference must stay empty all the same
    // and throw when used, not lead to one of them.
    Build(R"(<probe id="reusesTheSlots"><probe/><probe/></probe>)");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Note("gone"), std::logic_error);
}

TEST_F(LifeCycle, HidingStopsRoutinesForGoodButNotTweens) {
    Component& owner = Plain();
    int calls = 0;
    owner.After(0.1f, [&] { ++calls; });
    owner.Every(0, 0.05f, [&] { ++calls; });
    Animate(&owner).Scale(owner, 3, 0.2f);
    owner.SetActive(false);
    // Started while hidden, this one is dropped too: showing the owner again brings back none of
    // the three timers.
    owner.After(0, [&] { ++calls; });
    Frames(2);
    owner.SetActive(true);
    Play(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(owner.GetNode().scale, Vec2(3));
}

Routine CountFrames(int frames, std::vector<int>& seen) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        seen.push_back(i);
    }
}

Routine NestThenStopItself(Component& owner, std::vector<int>& seen) {
    // With 0 frames the inner routine ends without ever waiting, which must not cost the outer one
    // a frame.
    co_await CountFrames(0, seen);
    co_await CountFrames(2, seen);
    // Stopping does not cut the routine off on the spot. It runs on to its next wait, so 100 is
    // still recorded, in the same frame as the 1, but nothing after it.
    owner.StopRoutines();
    seen.push_back(100);
    co_await CountFrames(2, seen);
}

TEST_F(LifeCycle, ARoutineAwaitsAnotherAndMayStopItself) {
    Component& owner = Plain();
    std::vector<int> seen;
    owner.StartRoutine(NestThenStopItself(owner, seen));
    Frames(2);
    EXPECT_THAT(seen, ElementsAre(0, 1, 100));
    Frames(5);
    EXPECT_THAT(seen, ElementsAre(0, 1, 100));
}

TEST_F(LifeCycle, DelaysAndRepeatsKeepTheirTimes) {
    Component& owner = Plain();
    std::vector<int64_t> frames;
    const auto note = [&, start = Time::Frame()] { frames.push_back(Time::Frame() - start); };
    owner.AfterFrames(0, note);
    owner.AfterFrames(5, note);
    owner.After(0.1f, note);
    // First after half a second, then every second: frames 30 and 90. The next call would come at
    // 150, but it is canceled at 120.
    const Ref<RepeatingCall> repeating = owner.Every(0.5f, 1, note);
    Play(2);
    repeating->Cancel();
    Play(2);
    EXPECT_THAT(frames, ElementsAre(0, 5, 6, 30, 90));
}

TEST_F(LifeCycle, HandlersEndWithTheirOwnerEvenInTheMiddleOfACall) {
    Component& first = Plain();
    Component& second = Plain();
    Signal<> signal;
    // Added first and so called first; it destroys the owner of the second handler while the
    // signal is still going through its list.
    signal.Add(first, [&] { second.Destroy(); });
    signal.Add(second, [] { ADD_FAILURE(); });
    signal();
    EXPECT_TRUE(second.IsDestroyed());
}

TEST_F(LifeCycle, ANewSceneReplacesAllButWhatIsKept) {
    AddFile("scenes/One.xml", R"(<scene><probe id="old"/><node id="kept"/></scene>)");
    AddFile("scenes/Two.xml", R"(<scene><probe id="new"/></scene>)");
    Scene& scene = App<Scene>();
    scene.Load("One");
    Frames(1);
    const Ref<Node> kept = scene.Root().Find("kept");
    kept->KeepAcrossScenes();
    scene.Load("Two");
    // Loading only takes effect at the end of the next frame: the old scene still gets its step
    // and frame there, then goes, and the new one is created and started.
    Notes();
    Frames(1);
    EXPECT_THAT(Notes(), ElementsAre("old step", "old frame", "old disable", "old destroy", "new create", "new enable",
                                     "new start"));
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, NothingSurvivesARestart) {
    const Ref<Node> node = Build(R"(<probe id="p"/>)");
    Restart();
    EXPECT_FALSE(node);
    // The notes of the build are gone along with the journal that held them.
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_EQ(Time::Frame(), 0);
}

}  // namespace
}  // namespace ember
