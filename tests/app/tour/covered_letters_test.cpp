/*
 * Lays words and pictures over one another in a single scene and checks which words are reported
 * as covered. Two panels share the canvas, so that a picture of the front one can lie over a word
 * of the one behind. The other words each meet a different way of being covered or spared.
 */
#include <gmock/gmock.h>

#include "app/game_test.h"
#include "app/tour/blemishes.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using CoveredLettersTest = GameTest;

/// Words with a lock near each. A lock 96 pixels wide is inked only from 13 to 83 across and from 4 to 92 down.
TEST_F(CoveredLettersTest, OnlyAPictureOfTheSamePanelDrawnOverSomeOfTheLettersHidesThem) {
    // The ink decides the close calls. The badge at 80 is inked from 93 to 163, over part of
    // Badged. The lock beside Close starts at 310, inside the text's box that ends at 320, but its
    // ink starts only at 323.
    Start({.size = {960, 540}, .scene = "Kit", .content = {{"scenes/Kit.xml", R"(<scene><canvas>
        <node component="UI" anchor="fill">
          <node id="bg" component="CanvasGroup"/>
          <node id="allUI"/>
          <text id="behind" anchor="top-left" pos="20 -20" size="300 60" fontSize="40" align="left" text="Behind"/>
        </node>
        <node component="UI" anchor="fill">
          <node id="bg" component="CanvasGroup"/>
          <node id="allUI"/>
          <image id="overThePanelBehind" anchor="top-left" pos="20 -10" size="96" sprite="ui/lock"/>

          <image anchor="top-left" pos="20 -100" size="96" sprite="ui/lock"/>
          <text id="onIt" anchor="top-left" pos="20 -120" size="300 60" fontSize="40" align="left" text="On it"/>
          <text id="badged" anchor="top-left" pos="20 -220" size="300 60" fontSize="40" align="left" text="Badged"/>
          <image id="badge" anchor="top-left" pos="80 -200" size="96" sprite="ui/lock"/>
          <text id="close" anchor="top-left" pos="20 -320" size="300 60" fontSize="40" align="right" text="Close"/>
          <image anchor="top-left" pos="310 -300" size="96" sprite="ui/lock"/>
          <text id="lit" anchor="top-left" pos="20 -420" size="300 60" fontSize="40" align="left" text="Lit"/>
          <image anchor="top-left" pos="20 -400" size="96" sprite="ui/lock" additive="true"/>

          <text id="veiled" anchor="top-left" pos="500 -20" size="300 60" fontSize="40" text="Veiled"/>
          <image anchor="top-left" pos="490 -10" size="320 80" sprite="ui/well" color="#ffffff80"/>
          <image id="overTheVeil" anchor="top-left" pos="560 -2" size="96" sprite="ui/lock"/>
          <text id="hidden" anchor="top-left" pos="500 -120" size="300 60" fontSize="40" text="Hidden"/>
          <image anchor="top-left" pos="490 -110" size="320 80" sprite="ui/well"/>
          <image anchor="top-left" pos="560 -102" size="96" sprite="ui/lock"/>
        </node>
      </canvas></scene>)"}}});
    Frames(1);

    // The see-through picture over Veiled leaves the word in play, so the lock above it is still
    // reported. The opaque one over Hidden takes its word out, so the lock there has nothing left
    // to cover. ElementsAre allows no third fault and fixes the order, which is that of drawing.
    EXPECT_THAT(FindCoveredLetters(),
                ElementsAre(HasSubstr("badged \"Badged\" lies under ui/lock of Kit/badge"),
                            HasSubstr("veiled \"Veiled\" lies under ui/lock of Kit/overTheVeil")));
}

}  // namespace
}  // namespace ember
