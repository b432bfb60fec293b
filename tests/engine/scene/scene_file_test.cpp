/*
 * Checks how scene files turn into nodes and components: how fields find what they refer to, how
 * templates and styles fill in attributes, where anchored nodes lie, and how mistakes are
 * reported. Label and Card are small components made for this. Most tests build a piece of XML and
 * inspect the tree; the last one writes whole scene files and reads the messages of CheckScenes.
 */
#include <gmock/gmock.h>

#include "engine/scene/component_types.h"
#include "engine/scene/content_check.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Label : public Component {
public:
    std::string caption;
    int weight = 1;
    FIELDS(Component, caption, weight)
};

// The kind of reference decides what happens when nothing matches: a missing title is an error, a
// missing badge stays empty. The list takes every match.
class Card : public Component {
public:
    Ref<Label> title;
    OptionalRef<Node> badge;
    std::vector<Ref<Label>> rows;
    FIELDS(Component, title, badge, rows)
};

class SceneFile : public EngineTest {
protected:
    SceneFile() { AddTypes(); }

    // Separate from the constructor because a restart forgets the registered types, and the test
    // of mistakes restarts for each case.
    static void AddTypes() {
        App<ComponentTypes>().AddTag<Label>("label");
        App<ComponentTypes>().Add<Card>();
    }
};

TEST_F(SceneFile, FieldsBindToTheNearestDescendantOfTheirTypeOrToAPath) {
    // Three elements have the id "title". The first is a plain node and no Label; of the two
    // labels the one two levels down beats the one three levels down, though it comes later in the
    // document. "$n" counts the repeats from 1, so the third row weighs 3.
    Node& root = Build(R"(<node>
        <node id="first" component="Card">
            <node id="title"><node><label id="title" caption="deep"/></node></node>
            <node><label id="title" caption="near"/></node>
            <label id="rows" repeat="3" weight="$n"/>
        </node>
        <node id="second" component="Card" title="first/rows" badge="." rows="other first/title"/>
        <label id="other" caption="outside"/>
    </node>)");
    const Card& first = *root.Find("first")->Get<Card>();
    EXPECT_EQ(first.title->caption, "near");
    EXPECT_FALSE(first.badge);
    ASSERT_EQ(first.rows.size(), 3u);
    EXPECT_EQ(first.rows[2]->weight, 3);

    const Card& second = *root.Find("second")->Get<Card>();
    // A given path replaces the search by name. "first/rows" matches three labels and a single
    // reference takes the first; "." is the node itself.
    EXPECT_EQ(second.title, first.rows[0]);
    EXPECT_EQ(second.badge.Get(), &second.GetNode());
    EXPECT_THAT(second.rows, ElementsAre(root.Find("other")->Get<Label>(), first.title));
}

TEST_F(SceneFile, TemplatesTakeParametersStylesOverridesAndChildren) {
    // What is written on the element wins over its style, and a style wins over the one it builds
    // on: "loud" keeps the weight 9 of "heavy" but has its own caption. The braces in "${name}s"
    // part the name from the letter behind it, while "$8" stays as it is. With an empty "note" the
    // badge is left out.
    AddFile("templates/kit.xml", R"(<templates>
        <style name="heavy" weight="9" caption="styled"/>
        <style name="loud" style="heavy" caption="LOUD"/>
        <template name="box" params="name note= extent=10,20">
            <node size="$extent" rotation="5">
                <label id="title" style="heavy" caption="${name}s cost $8"/>
                <node id="badge" if="$note"/>
                <node id="body"><slot/></node>
            </node>
        </template>
    </templates>)");
    Node& box = Build(R"(<box name="sword" rotation="7" component="Card"><label id="rows" style="loud"/></box>)");
    const Card& card = *box.Get<Card>();
    EXPECT_EQ(box.Size(), Vec2(10, 20));
    EXPECT_EQ(box.rotation, 7);
    EXPECT_EQ(card.title->caption, "swords cost $8");
    EXPECT_FALSE(card.badge);
    EXPECT_EQ(card.rows.at(0)->GetNode().Parent()->id, "body");
    EXPECT_EQ(card.rows[0]->caption, "LOUD");
    EXPECT_EQ(card.rows[0]->weight, 9);
}

TEST_F(SceneFile, AnchorsFollowTheParentsRectangle) {
    Node& parent = Build(R"(<node size="200 100" pos="1000 0">
        <node id="corner" anchor="top-right" pos="-10 -5" size="20 10"/>
        <node id="sheet" anchor="fill" margin="10 20 30 40"/>
    </node>)");
    parent.SetSize({400, 200});
    // After the resize the parent spans 800 to 1200 and -100 to 100. The corner node puts its own
    // top right corner at (1200 - 10, 100 - 5). The margins count left, top, right, bottom: 810,
    // 80, 1170 and -60.
    EXPECT_EQ(parent.Find("corner")->WorldRect(), (Rect{{1170, 85}, {1190, 95}}));
    EXPECT_EQ(parent.Find("sheet")->WorldRect(), (Rect{{810, -60}, {1170, 80}}));
}

TEST_F(SceneFile, MistakesAreToldWithFileLineAndName) {
    // Each element is paired with a text that the message about it must contain.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<node component="Card"/>)", "Card.title"},
        {R"(<node component="Missing"/>)", "Missing"},
        {R"(<label wieght="2"/>)", "wieght"},
        {R"(<label weight="2.5"/>)", "weight"},
        {R"(<node rotation="nan"/>)", "rotation"},
        {R"(<node anchor="middle"/>)", "middle"},
        {R"(<node size="nan 4"/>)", "nan"},
        {R"(<image sprite="icons/none"/>)", "icons/none"},
        {R"(<text term="Untold"/>)", "Untold"},
        {R"(<skeleton rig="nobody"/>)", "nobody"},
        {R"(<audio clip="unheard"/>)", "unheard"},
        {R"(<node style="plain"/>)", "plain"},
        {R"(<node use="nothing"/>)", "nothing"},
        {R"(<nonsense/>)", "nonsense"},
        {R"(<loop/>)", "uses itself"},
        {R"(<node pos=1/>)", "attribute"},
    };
    for (const auto& [element, name] : cases) {
        Restart();
        AddTypes();
        AddFile("templates/loop.xml", R"(<templates><template name="loop"><loop/></template></templates>)");
        // The element always stands on the third line, which is the line the message has to give.
        AddFile("scenes/Bad.xml", std::string("<scene>\n<node/>\n") + element + "\n</scene>");
        EXPECT_THAT(CheckScenes(), testing::Contains(AllOf(StartsWith("content/scenes/Bad.xml:3:"), HasSubstr(name))));
    }
}

}  // namespace
}  // namespace ember
