#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/game_test.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/foundation.h"

namespace ember {

/// The weapon hub and the screens around it, played after the tutorial.
class HubTest : public GameTest {
protected:
    /// `fields` is the inside of a save's JSON object.
    void StartWith(std::string_view fields) { StartGame(fmt::format(R"({{"isTeachCom": true, {}}})", fields)); }

    /// The save's field for swords of these level codes: 73 is weapon level 7, forged three times.
    static std::string Swords(const std::vector<int>& codes) {
        std::string list;
        for (size_t i = 0; i < codes.size(); ++i) {
            list += fmt::format(R"({}{{"swordIndex": {}, "weaponLevel": {}, "forgeLevel": {}}})", i > 0 ? "," : "",
                                i + 1, codes[i] / 10, codes[i] % 10);
        }
        return R"("PlayerSwordList": [)" + list + "]";
    }

    void OpenHub() { Tap("PanelBtnController.weaponBtn"); }

    static void SetTraining(ExerciseEnum kind, float value) {
        for (const auto& exercise : User().PlayerExerciseList) {
            if (exercise->exerciseEnum == kind) exercise->value = value;
        }
    }

    static SwordData& Owned(size_t index) { return *User().PlayerSwordList.at(index); }
    static OreData& Ore(OreEnum kind) { return *User().PlayerOreList.at(static_cast<size_t>(kind)); }
};

}  // namespace ember
