/*
 * Carries calls made on the TopBarView and GuideView interfaces to the scene's controllers.
 * Neither adapter stores a controller: each call looks it up in GameSet, so the controller must
 * have registered by the time of the call, not when the view is provided.
 */
#include "ui/hud/views.h"

#include <optional>

#include "engine/core/lifetime.h"
#include "foundation/foundation.h"
#include "ui/guide/bottom_ui_controller.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/tutorial/course_manager.h"

namespace ember {
namespace {

class SceneTopBar final : public TopBarView {
    static TopBarController& Bar() { return *GameSet::instance().TopBarController; }

    void PlayGain(Currency currency) override {
        if (currency == Currency::Money) Bar().PlayMoneyEff();
        if (currency == Currency::Jade) Bar().PlayJadeEff();
        if (currency == Currency::Souls) Bar().PlaySoulsEff();
    }

    // Gives the icon's centre in world coordinates, or nothing for a currency without a counter
    // here, so callers must handle the empty result.
    std::optional<Vec2> IconPosition(Currency currency) override {
        switch (currency) {
            case Currency::Money: return Bar().moneyIcon->GetNode().WorldRect().Center();
            case Currency::Jade: return Bar().jadeIcon->GetNode().WorldRect().Center();
            case Currency::Souls: return Bar().soulIcon->GetNode().WorldRect().Center();
            default: return std::nullopt;
        }
    }
};

class SceneGuide final : public GuideView {
    static BottomUIController& Bar() { return *GameSet::instance().bottomUIController; }

    void PointAt(TipEnum feature) override { GameSet::instance().CourseManager->Tip(feature); }
    void StartNextTask() override { Bar().TryCreatTeachTask(); }
    // Only stores the order; no task is created here. A second call replaces the first one's task
    // and target.
    void QueueTask(TaskEnum task, uint64_t target) override {
        Bar().orderTask = task;
        Bar().orderTaskTargetValue = target;
    }
};

}  // namespace

void ProvideTopBarView() {
    Provide<TopBarView>(std::make_unique<SceneTopBar>());
}

void ProvideGuideView() {
    Provide<GuideView>(std::make_unique<SceneGuide>());
}

}  // namespace ember
