/*
 * Builds scenes and templates only to gather the `ContentError`s that they throw; the set sorts
 * the messages and drops repeats, as when two scenes fail on the same template line.
 */
#include "engine/scene/content_check.h"

#include <set>

#include "engine/assets/content.h"
#include "engine/core/content_error.h"
#include "engine/core/lifetime.h"
#include "engine/scene/blueprint_library.h"
#include "engine/scene/builder.h"

namespace ember {

std::vector<std::string> CheckScenes() {
    std::set<std::string> mistakes;
    const auto attempt = [&](const auto& check) {
        // One failure does not stop the others, but any other kind of exception ends the whole
        // check.
        try {
            check();
        } catch (const ContentError& error) {
            mistakes.insert(error.what());
        }
    };

    BlueprintLibrary& library = App<BlueprintLibrary>();
    for (const std::string& path : App<Content>().List("scenes/")) {
        const size_t start = path.find('/') + 1;
        // For "scenes/hub.ext", `start` is 7 and the last dot is at 10, so the name is the 3
        // characters "hub".
        attempt([&] { Builder::Build(library.GetScene(path.substr(start, path.rfind('.') - start))); });
    }
    // A template that another uses may rely on its surroundings, and is checked there. Expanding finds those.
    attempt([&] {
        for (const std::string& name : library.UnusedTemplates()) attempt([&] { library.FindTemplate(name); });
        // Asked for again, since the first loop may have found more templates in use.
        for (const std::string& name : library.UnusedTemplates()) {
            attempt([&] { Builder::Build(*library.FindTemplate(name)); });
        }
    });
    return {mistakes.begin(), mistakes.end()};
}

}  // namespace ember
