#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "foundation/presentation/ui.h"
#include "foundation/tables/rows.h"

namespace ember {

class EnemyData;

// What the rules ask of the layers above them. Each of these does nothing until `Provide` puts another in its place.

/// The floating tips, the enemies and the skills' objects.
class BattleView {
public:
    using Target = std::shared_ptr<EnemyData>;

    virtual ~BattleView() = default;

    virtual void ShowTip(const std::string& /*text*/) {}
    virtual void StartNormalLevel(int /*level*/) {}
    virtual std::vector<Target> LivingEnemies() { return {}; }
    virtual void Damage(EnemyData& /*enemy*/, uint64_t /*damage*/, DamageType /*type*/) {}
    virtual void CastElement(LMEnum /*element*/, const Target& /*enemy*/, uint64_t /*damage*/) {}
    virtual void CastThunderbolt(uint64_t /*damage*/) {}
    virtual void CastMeteorShower(uint64_t /*damage*/) {}
};

/// The fan of swords.
class FanView {
public:
    struct HeldSword {
        std::shared_ptr<SwordData> record;
        /// As it was when the level began.
        uint64_t fullDurability;
    };

    virtual ~FanView() = default;

    /// Those that are not broken.
    virtual std::vector<HeldSword> WholeSwords() { return {}; }
    /// Marks the holder of a sword that is on the battlefield as changed.
    virtual void MarkForged(const SwordData& /*sword*/) {}
    /// A blank has become a sword, and joins the running level.
    virtual void AddSword(const std::shared_ptr<SwordData>& /*sword*/) {}
    virtual void Rebuild() {}
};

/// The counters of money, jade and souls.
class TopBarView {
public:
    using Currency = MatterAwardData::RewardEnum;

    virtual ~TopBarView() = default;

    virtual void PlayGain(Currency /*currency*/) {}
    /// In the world; empty for a currency that has no counter.
    virtual std::optional<Vec2> IconPosition(Currency /*currency*/) { return std::nullopt; }
};

/// The guide tasks and the pointing fingers.
class GuideView {
public:
    virtual ~GuideView() = default;

    virtual void PointAt(TipEnum /*feature*/) {}
    /// Makes this the task after the current one.
    virtual void QueueTask(TaskEnum /*task*/, uint64_t /*target*/) {}
    virtual void StartNextTask() {}
};

/// The panels that rules open.
/// `Notice` is a tip that fades by itself; `Message` waits for the player's OK.
enum class PanelKind {
    Store,
    Subscription,
    OutfitOffer,
    SignIn,
    JadeOffer,
    SoulsOffer,
    RewardList,
    Notice,
    Message,
    Tutorial
};

class PanelsView {
public:
    virtual ~PanelsView() = default;

    /// Empty when there is no game scene.
    virtual Ref<UI> Find(PanelKind /*kind*/) { return nullptr; }
};

/// The way to each of them.
struct Presentation {
    static BattleView& Battle() { return App<BattleView>(); }
    static FanView& Fan() { return App<FanView>(); }
    static TopBarView& TopBar() { return App<TopBarView>(); }
    static GuideView& Guide() { return App<GuideView>(); }
    static PanelsView& Panels() { return App<PanelsView>(); }

    template <class... Args>
    static void Show(PanelKind kind, const Args&... args) {
        if (const Ref<UI> panel = Panels().Find(kind)) panel->ShowUI(args...);
    }
};

/// The floating tip of a term.
void ShowTip(std::string_view term);

}  // namespace ember
