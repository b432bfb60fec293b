#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "driver/autoplay/free_player.h"
#include "driver/driver.h"
#include "soak/growth.h"
#include "soak/monkey.h"

namespace ember {

/// One long run of the game, watched for stalls and for anything that keeps growing. Random taps take turns with
/// a sensible player, who carries the game forward and must be able to go on from wherever they have left it.
class Soak : public Object {
public:
    struct Options {
        double hours = 24;
        int taps = 200'000;
        uint64_t seed = 1;
        /// The player's state at the start; a new player otherwise.
        std::optional<std::string> state;
        /// Where to leave a picture of a stall.
        std::string picture;
        /// Called as each battle begins; a test leaves a leak behind with it.
        std::function<void()> atBattleStart;
    };

    explicit Soak(Options options);

    /// Plays it all and prints the figures. False when something kept growing; a stall throws.
    bool Run();

private:
    void Play();
    void TapAtRandom(int count, double seconds);
    void OnBattleStart();
    void Watch();
    void Sample();
    bool Report() const;

    Options options;
    Driver driver;
    Monkey monkey;
    autoplay::FreePlayer player;
    std::map<std::string, Growth> figures;
    /// The nodes and listeners that each sword held brings, which the figures leave out.
    Driver::Stats swordCost;
    /// The swords held, shown beside the figures.
    Growth swords{0};
    size_t largestFolder = 0;
    int tapsMade = 0;
    int battles = 0;
    double lastBattleTime = 0;
    double nextSampleTime = 0;
};

/// `figure` less `part`, a share of it that the soak leaves out. A part larger than the whole was measured wrong, and
/// leaving it out would make every figure 0 and judge nothing: so that throws, naming `what`.
size_t LeftOut(size_t figure, size_t part, std::string_view what);

/// Closes the game and starts it again on its files; throws when the player's best level went back.
void CheckRestart(Driver& driver);

}  // namespace ember
