#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/game_test.h"
#include "battle/game_manager.h"
#include "foundation/foundation.h"

namespace ember {

/// The game just after its loading cover has gone.
class UITest : public GameTest {
protected:
    /// `fields` are those of the save, besides the finished tutorial.
    void StartPlaying(std::string_view fields = "") {
        StartGame(fmt::format(R"({{"isTeachCom": true{}{}}})", fields.empty() ? "" : ", ", fields));
        ASSERT_TRUE(PlayUntil([&] { return !Shown("LoadingPanel"); }));
    }

    /// The value of `param` in each event of that name since events were last read.
    std::vector<std::string> Sent(std::string_view name, std::string_view param) {
        std::vector<std::string> values;
        for (const Event& event : Events()) {
            if (event.name == name) values.push_back(event.params[param].Text());
        }
        return values;
    }

    void WatchVideo() {
        Until("SandboxAd");
        Wait(10);
        Tap("SandboxAd.closeBtn");
        Wait(1);
    }

    static void EndLevel(bool isWin) { _EventCenter::Broadcast(EventCode::OnPassFinish, isWin); }
};

}  // namespace ember
