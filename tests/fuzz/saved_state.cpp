// The input is the stored state. Whatever the game makes of it must run, and must save as a text that loads again.

#include "engine/storage/save_store.h"
#include "foundation/foundation.h"
#include "foundation/save/save_keeper.h"
#include "fuzz/support/fuzz_run.h"
#include "fuzz/support/fuzz_target.h"

namespace ember {
namespace {

void LoadAndTick(const std::string& state) {
    Provide(std::make_unique<GameSet>());
    App<SaveStore>().Set(SaveKeeper::key, state);
    GameSet::instance().SetGameConfig();
    _EventCenter::Broadcast(EventCode::OnFixedUpdateTrigger);
    _EventCenter::Broadcast(EventCode::OnMainTimerTrigger);
    _EventCenter::Broadcast(EventCode::OnMinutesTimerTrigger);
    User().UpdateSwordTotalValue();
    User().LockData.UpdateLockData();
    GameSet::instance().InitNowDay(/*isReset=*/true);

    const std::string saved = StateToJson(User());
    Expect(StateToJson(*StateFromJson(saved).user) == saved, "a save loads as it was written");
}

}  // namespace

void Fuzz(const std::string& input) {
    FuzzRun::Shared();
    bool isState = false;
    MayRefuse<UnreadableState>([&] { isState = StateFromJson(input).user != nullptr; });
    if (isState) LoadAndTick(input);
}

}  // namespace ember
