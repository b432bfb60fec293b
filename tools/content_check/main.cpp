// Loads the built content as the game would, and reports every mistake in it.

#include <fmt/core.h>

#include <cstdio>
#include <set>

#include "app/components.h"
#include "content_check/terms_in_code.h"
#include "engine/application.h"
#include "engine/core/temporary_folder.h"
#include "engine/graphics/animation/rig.h"
#include "engine/package/built_in_content.h"
#include "engine/scene/component_types.h"
#include "engine/scene/content_check.h"
#include "engine/storage/files.h"
#include "foundation/tables/matter_check.h"

namespace ember {
namespace {

/// Gives its mistakes as "file:line: what", or throws the first.
using Check = std::function<std::vector<std::string>()>;

// Sets up an application on a temporary data folder and a simulated clock, then runs each check
// against it. The set sorts the mistakes and merges equal ones.
std::set<std::string> FindMistakes(const std::string& sourceFolder) {
    const Check checks[] = {
        CheckMatter, CheckMatterTemplates, CheckRigs, CheckScenes, [&] { return CheckTermsInCode(sourceFolder); },
    };
    // Declared before the application, so that it is destroyed after it and the folder outlasts
    // its user.
    const TemporaryFolder data;
    const Application application({{data.Path(), DefaultAssetsFolder()}, std::make_unique<SimulatedClock>(0)});
    AddGameComponents(App<ComponentTypes>());
    // Must come before the checks: CheckTermsInCode, for one, reads its keys from the mounted
    // content.
    MountBuiltInContent();

    std::set<std::string> mistakes;
    for (const Check& check : checks) {
        // The try stands inside the loop, so a check that throws loses only its own further
        // mistakes and the next one still runs.
        try {
            for (std::string& mistake : check()) mistakes.insert(std::move(mistake));
        } catch (const std::exception& error) {
            mistakes.insert(error.what());
        }
    }
    return mistakes;
}

}  // namespace
}  // namespace ember

// Exits with 0 when there are no mistakes, 1 when there are some or an exception escapes, such as
// one from setting up the application, and 2 for a wrong number of arguments.
int main(int argc, char** argv) try {
    if (argc != 2) {
        fmt::print(stderr, "usage: content_check SOURCE_FOLDER\n");
        return 2;
    }
    const std::set<std::string> mistakes = ember::FindMistakes(argv[1]);
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "content_check: {}\n", error.what());
    return 1;
}
