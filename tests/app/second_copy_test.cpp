// A second copy of the game, started on the folder of one that runs.

#include <gmock/gmock.h>

#include <map>

#include "app/game.h"
#include "engine/core/temporary_folder.h"
#include "engine/language/language.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

using testing::HasSubstr;

Game::Options OnFolder(const std::string& folder, std::string language) {
    return {.dataFolder = folder,
            .clock = std::make_unique<SimulatedClock>(0),
            .language = std::move(language),
            .scripted = true};
}

TEST(SecondCopyTest, EndsBeforeTouchingTheFolderAndTellsThePlayerWhyInTheirLanguage) {
    const TemporaryFolder folder;
    // Stands in for the running game by holding the folder's lock until the test ends. Declared
    // after the folder, it is released before the folder goes.
    const FolderLock firstCopy(folder.Path());
    std::map<std::string, std::string> told;
    for (const char* language : {"ja", "en"}) {
        try {
            Game secondCopy(OnFolder(folder.Path(), language));
            // Reached only when the constructor returns, which means that the lock did not stop
            // it.
            ADD_FAILURE() << "the second copy started";
        } catch (const CannotStart& error) {
            EXPECT_THAT(error.what(), HasSubstr(folder.Path()));
            told[language] = error.forPlayer;
        }
    }
    EXPECT_THAT(ListFiles(folder.Path()), testing::IsEmpty());

    const TemporaryFolder otherFolder;
    // A game that does start, on a folder of its own, so that Translate is asked while a game is
    // alive.
    const Game otherCopy(OnFolder(otherFolder.Path(), "ja"));
    EXPECT_EQ(told["ja"], Translate("Boot_AlreadyRunning"));
    SetLocale("en");
    EXPECT_EQ(told["en"], Translate("Boot_AlreadyRunning"));
    // Without this, one text for both languages, such as a bare key, would pass the checks above.
    EXPECT_NE(told["ja"], told["en"]);
}

}  // namespace
}  // namespace ember
