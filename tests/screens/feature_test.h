#pragma once

#include "ui/ui_test.h"

namespace ember {

/// The screens of the long game, played from a best level. The game starts on a Monday morning.
class FeatureTest : public UITest {
protected:
    static constexpr int secondsInDay = 24 * 3600;

    /// By way of the boot screen, which connects the store to the game.
    void StartAtLevel(int best, std::string_view fields = "") {
        Start({.state = fmt::format(R"({{"isTeachCom": true, "MaxPassLevel": {}, "NowPassLevel": {}{}{}}})", best,
                                    best + 1, fields.empty() ? "" : ", ", fields)});
        AwaitBattle();
    }

    void ComeBackAfterDays(int days) {
        Wait(1.1f);  // The game saves once a second.
        Restart(int64_t{days} * secondsInDay);
        AwaitBattle();
    }

    void AwaitBattle() {
        ASSERT_TRUE(PlayUntil([&] { return Shown("GameUI") && !Shown("LoadingPanel"); }));
    }

    /// Closes the reward list, and waits for its icons to land.
    void CollectRewards() {
        Tap("RewardGroupPanel.closeBtn");
        ASSERT_TRUE(PlayUntil([] {
            return User().RewardPool_Money == 0 && User().RewardPool_Jade == 0 && User().RewardPool_Souls == 0;
        }));
    }

    /// The events since they were last read whose names start so, each with the values of those `params` it has.
    Lines Reported(std::string_view prefix, std::initializer_list<std::string_view> params = {}) {
        Lines lines;
        for (const Event& event : Events()) {
            if (!event.name.starts_with(prefix)) continue;
            std::string& line = lines.emplace_back(event.name);
            for (const std::string_view param : params) {
                const Json value = event.params[param];
                if (!value.IsNull()) line += " " + (value.IsText() ? value.Text() : value.Dump());
            }
        }
        return lines;
    }
};

}  // namespace ember
