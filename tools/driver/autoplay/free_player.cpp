/*
 * Chooses what the scripted player does in a turn. The tutorial goes first, then whatever blocks
 * the way, then the first rested habit in the schedule that acts; if nothing did, the turn is a
 * pause.
 */
#include "driver/autoplay/free_player.h"

#include "driver/autoplay/habits.h"

namespace ember::autoplay {
namespace {

struct Schedule {
    bool (*habit)(Hands&);
    double restSeconds;
};

/// The most pressing first. Errands come after the attack, so that the swords fight while the player is away.
constexpr Schedule schedules[] = {
    {StartNextLevel, 0},
    {CastSkill, 0},
    {LaunchSword, 0},
    {ClaimTask, 0},
    {WatchBestVideo, 180},
    {SignIn, 60},
    {ClaimOnlineBonus, 30},
    {CollectIdleIncome, 60},
    {Mine, 45},
    {BuySword, 30},
    {Train, 60},
    {StudySkills, 90},
    {Forge, 15},
    {RetryBoss, 40},
    {ClimbTower, 45},
    {TakeChallenge, 60},
    {FightDailyBoss, 120},
    {RaiseAffinity, 30},
    {RerollSwordAffixes, 90},
    {RerollAffinityAffixes, 90},
    {DrawOutfits, 90},
    {Dress, 60},
    {Salvage, 60},
};

}  // namespace

void FreePlayer::TakeTurn() {
    // Tested first because the habits reach into the running game.
    const bool isInGame = GameSet::instance().gameManager.IsAlive();
    const bool hasActed = isInGame && (FollowTutorial(hands) || hands.ClearTheWay() || FollowAHabit());
    if (!hasActed) hands.Pause();
}

bool FreePlayer::FollowAHabit() {
    for (const auto& [habit, restSeconds] : schedules) {
        // A habit not yet in the map starts at 0 and so is due at once. One that answers false
        // gets no rest and is asked again next turn.
        if (Time::Seconds() < restsUntil[habit] || !habit(hands)) continue;
        // The clock is read again because the habit itself takes time: Forge begun at 100 and done
        // at 108 rests until 123.
        restsUntil[habit] = Time::Seconds() + restSeconds;
        return true;
    }
    return false;
}

}  // namespace ember::autoplay
