#pragma once

namespace ember {

class OptionsConsole;

/// The game's debug options. Each acts on the player's state at once.
class SROptions {
public:
    /// Puts the options on the engine's console the first time.
    static SROptions& Current();
    static void OpenConsole();

    SROptions();

    /// The weapon level and the number of the swords that the sword options make.
    int 剑等级 = 1;
    int 剑数量 = 1;

private:
    void AddFunctions(OptionsConsole& console);
    void ChangeSwordNum(int value);
    void ChangeSwordLevel(int value);
    void RebuildSwords() const;
};

}  // namespace ember
