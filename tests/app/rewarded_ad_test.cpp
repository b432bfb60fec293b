#include "ui/ui_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class RewardedAdInGame : public UITest {
protected:
    void AcceptOffer() {
        Tap("BottomUIController.moneyUpBtn");
        Tap("GameManager.moneyUpPanel.yesBtn");
        Until("SandboxAd");
    }

    /// The names of the events about the offer and its ad since events were last read.
    std::vector<std::string> Funnel() {
        std::vector<std::string> names;
        for (const Event& event : Events()) {
            if (event.params["Position"].Text() == "RV_Profit" || event.name == "ad_impression")
                names.push_back(event.name);
        }
        return names;
    }
};

TEST_F(RewardedAdInGame, AVideosRewardIsSavedAtOnce) {
    // Killed in the second after the reward, before the game's own save. The ticket pays at once instead of the video.
    for (const char* tickets : {R"("RemoveAD": 0)", R"("RemoveAD": 1)"}) {
        StartPlaying(tickets);
        Tap("BottomUIController.moneyUpBtn");
        Tap("GameManager.moneyUpPanel.yesBtn");
        if (User().MoneyUpLevel == 0) {
            Until("SandboxAd.doneMark");
            Tap("SandboxAd.closeBtn");
            ASSERT_TRUE(PlayUntil([] { return User().MoneyUpLevel == 1; }));
        }
        Restart();
        EXPECT_EQ(User().MoneyUpLevel, 1) << tickets;
    }
}

TEST_F(RewardedAdInGame, OnlyAWholeAdPaysThoughBothAreReported) {
    const auto oneShow =
        ElementsAre("RV_Button_Show", "RV_Button_Click", "RV_AchieveShow_Match", "RV_Show", "ad_impression");
    StartPlaying();
    AcceptOffer();
    Wait(4);
    Tap("SandboxAd.closeBtn");
    Wait(1);
    EXPECT_EQ(User().MoneyUpLevel, 0);
    EXPECT_THAT(Funnel(), oneShow);

    AcceptOffer();
    WatchVideo();
    EXPECT_EQ(User().MoneyUpLevel, 1);
    EXPECT_THAT(Funnel(), oneShow);
}

}  // namespace
}  // namespace ember
