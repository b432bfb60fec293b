#pragma once

#include <map>
#include <string>

#include "driver/driver.h"
#include "soak/growth.h"
#include "soak/monkey.h"

namespace ember {

/// One long run of the game under random taps, watched for stalls and for anything that keeps growing.
class Soak {
public:
    struct Options {
        double hours = 24;
        int taps = 200'000;
        uint64_t seed = 1;
        /// The player's state at the start; a new player otherwise.
        std::optional<std::string> state;
        /// Where to leave a picture of a stall.
        std::string picture;
    };

    explicit Soak(Options options);

    /// Plays it all and prints the figures. False when something kept growing; a stall throws.
    bool Run();

private:
    void Play();
    void Sample();
    void ExpectProgress();
    bool Report() const;

    Options options;
    Driver driver;
    Monkey monkey;
    std::map<std::string, Growth> figures;
    size_t largestFolder = 0;
    int levelsPlayed = 0;
    double lastLevelTime = 0;
};

}  // namespace ember
