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

    static void EndLevel(bool isWin) { _EventCenter::Broadcast(EventCode::OnPassFinish, isWin); }
};

}  // namespace ember
