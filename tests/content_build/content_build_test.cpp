/*
 * Builds small source folders with BuildContent and checks either the package that comes out or
 * the mistakes it returns. Each test writes its sources below root/content and calls Run, where an
 * empty list means success. It then compares the package files byte for byte, or mounts them and
 * reads sprites and sounds back through the engine. The build has to come before
 * MountBuiltInContent, because the fixture points the engine's asset folder at the build's output.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "content_build/command.h"
#include "content_build/steps.h"
#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/graphics/window/surface.h"
#include "engine/package/built_in_content.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace ember::content_build {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Svg(const std::string& attributes, const std::string& fill = "red") {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + "><rect width='100%' height='100%' fill='" + fill +
           "'/></svg>";
}

std::string Terms(const std::string& attributes) {
    return "<terms>\n<term key='K' zh-Hans='*' zh-Hant='*' ja='*' " + attributes + "/></terms>";
}

class ContentBuildTest : public EngineTest {
protected:
    ContentBuildTest() {
        App<Folders>().assets = root + "/assets";
        Write("resources/YooConfig.xml", "<YooConfig PackageName='Test'/>");
    }

    void Write(const std::string& path, const std::string& text) { WriteIfChanged(root + "/content/" + path, text); }
    std::vector<std::string> Run(const std::string& assets = "/assets", const std::string& cache = "/cache") {
        return BuildContent(root + "/content", root + assets, root + cache);
    }
    std::map<std::string, std::string> Package(const std::string& assets = "/assets") const {
        std::map<std::string, std::string> files;
        const std::string folder = root + assets + "/package/";
        for (const std::string& name : ListFiles(folder)) files[name] = *ReadFile(folder + name);
        return files;
    }

    // Set before the constructor's body runs, which already writes below it.
    std::string root = dataFolder.Path();
};

TEST_F(ContentBuildTest, PicturesKeepTheirPlacementAndTheirOwnEdges) {
    Write("art/swords/red.svg", Svg("width='10' height='20' data-pivot='2 5' data-density='1.5' data-slice='1 2 3 4'"));
    Write("art/fx/blue.svg", Svg("width='7' height='7'", "blue"));
    Write("art/ui/other.svg", Svg("width='7' height='7'"));
    ASSERT_THAT(Run(), IsEmpty());
    MountBuiltInContent();

    const Sprite red = Sprite::Find("swords/red");
    EXPECT_EQ(red->size, Vec2(10, 20));
    // The source counts the pivot in pixels from the top left, the sprite in fractions with y up:
    // 2 / 10 = 0.2 and 1 - 5 / 20 = 0.75.
    EXPECT_EQ(red->pivot, Vec2(0.2f, 0.75f));
    EXPECT_EQ(red->slice.bottom, 4);
    EXPECT_EQ(red->page, Sprite::Find("fx/blue")->page);
    EXPECT_NE(red->page, Sprite::Find("ui/other")->page);

    const Surface page = LoadSurface(*red->page);
    const Vec2 pageSize(page->w, page->h);
    // The density scales the pixels on the page but not the sprite's size: 20 * 1.5 = 30 rows.
    EXPECT_NEAR(red->uv.Size().y * pageSize.y, 30, 0.001);
    for (const auto& [sprite, colour] : {std::pair{red, 0xffff0000}, {Sprite::Find("fx/blue"), 0xff0000ff}}) {
        // Widens the sprite by four pixels on each side, which must repeat its own colour so that
        // filtering at an edge picks up no neighbour. A sprite from 4 to 34 is checked from 0 up
        // to, but not including, 38. The odd half keeps a small float error from truncating to the
        // wrong pixel.
        const glm::ivec2 from = sprite->uv.min * pageSize - 3.5f;
        const glm::ivec2 to = sprite->uv.max * pageSize + 4.5f;
        for (int y = from.y; y < to.y; ++y) {
            const uint32_t* row = static_cast<uint32_t*>(page->pixels) + y * page->pitch / 4;
            EXPECT_EQ(std::count(row + from.x, row + to.x, colour), to.x - from.x) << sprite->name << " row " << y;
        }
    }
}

TEST_F(ContentBuildTest, WhatRingsPastALoopIsFoldedIntoItsStart) {
    // The padding puts the tone between 1 and 1.25 seconds, wholly after the loop's end, so the
    // finished clip has sound at its start only if the tail was folded back.
    Write("sound/bell.sox", "layer synth 0.25 sine 440 vol 0.5 pad 1 # Silent until the loop is over.\nloop 1\n");
    ASSERT_THAT(Run(), IsEmpty());
    MountBuiltInContent();
    const std::string clip = root + "/bell.ogg";
    WriteIfChanged(clip, *App<Content>().Read("sound/bell.ogg"));

    EXPECT_EQ(Command({"soxi", "-s", clip}).Run("", 0), "44100\n");
    const std::string start = Command({"sox", clip, "-n", "trim", "0", "0.2", "stat"}).Run("", 0);
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.35. The 0.2 seconds measured
    // lie within the folded 0.25.
    EXPECT_THAT(start, testing::ContainsRegex("RMS +amplitude: +0.3"));
}

TEST_F(ContentBuildTest, TheSameSourcesGiveTheSameBytesAndAnEditChangesOneBundle) {
    Write("art/ui/a.svg", Svg("width='8' height='8'"));
    Write("sound/hiss.sox", "layer synth 0.1 whitenoise vol 0.2\nlayer synth 0.2 sine 440 vol 0.2\nmaster norm -6");
    Write("scenes/A.xml", "<scene/>");
    ASSERT_THAT(Run(), IsEmpty());
    // A separate cache forces the second build to make everything anew, the white noise included,
    // instead of copying the first one's results.
    ASSERT_THAT(Run("/other", "/other-cache"), IsEmpty());
    const auto first = Package();
    EXPECT_TRUE(first == Package("/other"));

    // Spoils the last file but one in name order. The next build has to restore it, or a damaged
    // bundle would show up among the changed ones below.
    WriteIfChanged(root + "/assets/package/" + std::next(first.rbegin())->first, "damaged");
    Write("scenes/A.xml", "<scene id='new'/>");
    ASSERT_THAT(Run(), IsEmpty());
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : Package()) {
        if (name.ends_with(".bundle") && !(first.contains(name) && first.at(name) == bytes)) changed.push_back(name);
    }
    EXPECT_THAT(changed, ElementsAre(testing::StartsWith("scenes_")));
    // An edited bundle may get a new name, so an equal count shows that the old one was not left
    // beside it.
    EXPECT_EQ(Package().size(), first.size());
}

TEST_F(ContentBuildTest, AMistakeIsToldWithItsFileAndLineAndNothingIsReplaced) {
    // The question marks differ between the languages here without a mistake. Only a term that
    // asks for it with marks='?' has them counted, as one of the cases below does.
    Write("terms/a.xml", "<terms><term key='A' en='Sure?!' zh-Hans='好' zh-Hant='好' ja='よし' ko='네?'/></terms>");
    ASSERT_THAT(Run(), IsEmpty());
    const auto good = Package();
    const std::array<std::string, 3> cases[] = {
        {"scenes/A.xml", "<scene>\n<node>\n</scene>", ":3: "},
        {"scenes/a b.xml", "<scene/>", ":1: a name"},
        {"art/a.svg", Svg("width='8'"), ":1: a picture needs"},
        {"art/a.svg", Svg("width='9000' height='8'"), ":1: a picture needs"},
        {"art/a.svg", Svg("width='8' height='8' data-slice='5'"), ":1: the borders"},
        {"sound/a.sox", "layer synth 1 sine 440\n\nlayer synth 1 sine 440 wobble", ":3: sox failed"},
        {"sound/a.sox", "\nlayer synth sine 440", ":2: a layer begins"},
        {"sound/a.sox", "# Nothing.\nscore absent.abc", ":2: there is no score"},
        {"terms/b.xml", Terms("en='*'"), ":2: 'K' has no text in ko"},
        {"terms/b.xml", Terms("en='*' ko='* *'"), ":2: 'K' does not hold '*' as often in ko"},
        {"terms/b.xml", Terms("en='* ?' ko='* ?' marks='?'"), ":2: 'K' does not hold '?' as often in zh-Hans"},
        {"terms/b.xml", "<terms><term key='A'/></terms>", ":1: 'A' is also defined at content/terms/a.xml:1"},
    };
    for (const auto& [path, text, mistake] : cases) {
        Write(path, text);
        // Exactly one mistake is expected, so a follow-up error from the same cause would fail
        // too.
        EXPECT_THAT(Run(), ElementsAre(HasSubstr("content/" + path + mistake)));
        RemoveFile(root + "/content/" + path);
    }
    EXPECT_TRUE(Package() == good);
}

}  // namespace
}  // namespace ember::content_build
