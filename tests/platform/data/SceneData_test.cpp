// Scene data: templates that extend templates, references, and clear errors for bad data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/scene/AssetRef.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "support/TempDir.h"

// Carries one field of each kind the scenes fill in: a number, a string, a colour, a list and a
// reference to another object. The defaults differ from the values the tests expect, so a field
// that was never read shows up.
class Probe : public px::Behaviour {
    PX_BEHAVIOUR(Probe, px::Behaviour)
public:
    float speed = 1;
    std::string label;
    glm::vec4 colour{1};
    std::vector<int> list;
    px::Handle<px::Object> target;
};
// The names listed here are the keys a scene file may use for this behaviour. A key that is not
// listed, such as "sped" in the BadField case, is refused with the type's name in the message.
PX_REGISTER(Probe) {
    PX_FIELD(speed);
    PX_FIELD(label);
    PX_FIELD(colour);
    PX_FIELD(list);
    PX_FIELD(target);
}

// Holds an asset reference, so that a scene can make an asset lookup fail inside a behaviour's
// field.
class AssetProbe : public px::Behaviour {
    PX_BEHAVIOUR(AssetProbe, px::Behaviour)
public:
    px::AssetRef asset;
};
PX_REGISTER(AssetProbe) {
    PX_FIELD(asset);
}

class SceneData : public ::testing::Test {
protected:
    void SetUp() override {
        px::AssetLibrary::setSourceRoot(PX_TEST_SOURCE_DIR "/tests/fixtures/assets");
    }
    // The source root is static and outlives the fixture, so it has to be put back for whichever
    // test runs next in this program.
    void TearDown() override { px::AssetLibrary::setSourceRoot(PX_ASSET_DIR); }
    px::World world;
};

TEST_F(SceneData, ASceneWithTemplatesAndReferences) {
    world.loadSceneNow("Good");
    px::Object* hero = world.findRoot("Hero");
    ASSERT_NE(hero, nullptr);
    auto* probe = hero->getBehaviour<Probe>();
    // References are already resolved when loadSceneNow() returns; no frame has to run first. The
    // comparison is by address, so an equal-looking object elsewhere would not pass.
    EXPECT_EQ(probe->target.get(), world.findRoot("Tower")->findChild("Top"));
    // The comparison is exact, so the loader must arrive at the same float as 128 / 255.0f, about
    // 0.502.
    EXPECT_EQ(probe->colour, glm::vec4(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(probe->list, (std::vector<int>{1, 2, 3}));
    EXPECT_NEAR(hero->localEulerAngles().y, 90, 1e-3);

    // red_box extends base_box: fields merge, children merge by name, new ones are added.
    px::Object* crate = world.findRoot("Crate");
    auto* boxProbe = crate->getBehaviour<Probe>();
    EXPECT_EQ(boxProbe->label, "red");
    EXPECT_EQ(boxProbe->speed, 2.0f);
    EXPECT_EQ(crate->tag(), "Pipe");
    EXPECT_EQ(crate->layer(), 3);
    EXPECT_EQ(crate->findChild("Lid")->localPosition().y, 2.0f);
    // A reference written in a template starts at that template's top, wherever it is used.
    EXPECT_EQ(boxProbe->target.get(), crate->findChild("Lid"));
    EXPECT_EQ(crate->findChild("Handle")->getBehaviour<Probe>()->target.get(),
              crate->findChild("Side"));
}

TEST_F(SceneData, ClonesOfATemplateAreIndependent) {
    px::Object* a = world.cloneTemplate("templates/red_box");
    px::Object* b = world.cloneTemplate("templates/red_box");
    ASSERT_TRUE(a && b);
    // Each clone's reference must lead to its own Lid. A handle copied unchanged would leave both
    // clones pointing at one object.
    EXPECT_EQ(a->getBehaviour<Probe>()->target.get(), a->findChild("Lid"));
    EXPECT_EQ(b->getBehaviour<Probe>()->target.get(), b->findChild("Lid"));
    // An unknown name gives null here, whereas an unknown template named by "extends" in a scene
    // file is a DataError.
    EXPECT_EQ(world.cloneTemplate("templates/none"), nullptr);
}

TEST_F(SceneData, BadDataFailsWithOneMessageNamingFileAndPlace) {
    struct Case {
        const char* scene;
        const char* message;
    };
    // Messages for bad values give the file and then the path to the value inside it, counting
    // list items from 0. A syntax error has no such path and gives line and column instead. For a
    // fault inside a template, the file named is the template's and the path starts at the
    // template's own top.
    const Case cases[] = {
        {"BadType",
         "scenes/BadType.json: /objects/0/behaviours/0/type: unknown behaviour type "
         "\"NoSuchBehaviour\""},
        {"BadField",
         "scenes/BadField.json: /objects/0/children/0/behaviours/0/sped: unknown field \"sped\" "
         "of Probe"},
        {"BadValue",
         "scenes/BadValue.json: /objects/0/behaviours/0/speed: expected a number, got a string"},
        {"BadRef",
         "scenes/BadRef.json: /objects/0/behaviours/0/target: no object at \"@A/Missing\" (paths "
         "start at the top object of the file)"},
        {"BadSyntax", "scenes/BadSyntax.json:3:18: syntax error"},
        {"BadTemplateField",
         "templates/broken.json: /behaviours/0/speed: expected a number, got a list"},
        {"Nowhere", "scenes/Nowhere.json: no such scene"},
    };
    // Gives every failing load below a running scene that it must leave alone.
    world.loadSceneNow("Good");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        try {
            world.loadSceneNow(c.scene);
            ADD_FAILURE() << "loaded a broken scene";
        } catch (const px::DataError& e) {
            // Only the start of the text is compared, so a message may go on after the expected
            // part. One that is too short fails as well, because substr() stops at the end of the
            // string.
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
        }
        // The running scene is left as it was: nothing half-built.
        EXPECT_NE(world.findRoot("Hero"), nullptr);
        EXPECT_EQ(world.findRoot("A"), nullptr);
    }
}

TEST_F(SceneData, ABrokenSceneAskedForDuringPlayLeavesTheRunningOne) {
    world.loadSceneNow("Good");
    px::Log::setMuted(true);
    // Unlike loadSceneNow(), this request is followed by a frame, and the test expects the bad
    // data to raise no exception from either call.
    world.loadScene("BadValue");
    world.frame(0.02f);
    px::Log::setMuted(false);
    EXPECT_EQ(world.sceneName(), "Good");
    EXPECT_NE(world.findRoot("Hero"), nullptr);
    world.loadScene("Good");
    world.frame(0.02f);
    EXPECT_NE(world.findRoot("Crate"), nullptr);
}

// Any text in a scene file either loads or fails with one message naming the file and the place;
// none of it may abort the program or run it out of stack.
TEST(SceneDataBadInput, EveryKindOfBadTextIsAMessageNamingFileAndPlace) {
    struct Case {
        const char* what;
        // A std::string rather than a char pointer, because some texts are built at run time and
        // one contains a zero byte, which its explicit length of 4 preserves.
        std::string text;
        std::string message;
    };
    // Deep enough to exhaust the stack of a parser that recursed without a limit. In the case that
    // uses it, the 12 characters of {"objects": come first and the outer object is level 1, so the
    // 100th bracket opens level 101 at column 112, the place the message names.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Longer than the usual limit of 255 bytes for a file name, so looking it up can fail with a
    // system error rather than a plain "not found".
    const std::string longName(5000, 'a');
    const Case cases[] = {
        {"a number beyond a double", R"({"objects": [{"position": [1e400, 0, 0]}]})",
         "scenes/Bad.json:1:28: number overflow parsing '1e400'"},
        {"a number beyond a float", R"({"objects": [{"position": [0, -1e300, 0]}]})",
         "scenes/Bad.json: /objects/0/position/1: expected a number within a float's range"},
        {"a float field beyond a float",
         R"({"objects": [{"behaviours": [{"type": "Probe", "speed": 1e39}]}]})",
         "scenes/Bad.json: /objects/0/behaviours/0/speed: expected a number within a float's"},
        {"a scale beyond a float", R"({"objects": [{"scale": 4e38}]})",
         "scenes/Bad.json: /objects/0/scale: expected a number within a float's range"},
        {"a whole number beyond an int",
         R"({"objects": [{"behaviours": [{"type": "Probe", "list": [1, 4294967296]}]}]})",
         "scenes/Bad.json: /objects/0/behaviours/0/list/1: expected a whole number from"},
        {"a whole float beyond an int",
         R"({"objects": [{"behaviours": [{"type": "Probe", "list": [-1e300]}]}]})",
         "scenes/Bad.json: /objects/0/behaviours/0/list/0: expected a whole number from"},
        {"a layer that wraps round to 0", R"({"objects": [{"layer": 4294967296}]})",
         "scenes/Bad.json: /objects/0/layer: expected a whole number from"},
        {"lists nested without end", R"({"objects": )" + deep + "}",
         "scenes/Bad.json:1:112: nested deeper than 100 levels of lists and objects"},
        {"objects nested without end",
         [] {
             // Each turn opens an object and a list, so 20000 turns give 40000 levels. All of them
             // are closed again, which leaves the depth as the only fault.
             std::string text = R"({"objects": [)";
             for (int i = 0; i < 20000; ++i)
                 text += R"({"children": [)";
             for (int i = 0; i < 20000; ++i)
                 text += "]}";
             return text + "]}";
         }(),
         "scenes/Bad.json:1:"},
        {"a template name longer than a file name",
         R"({"objects": [{"extends": ")" + longName + R"("}]})",
         "scenes/Bad.json: /objects/0/extends: no template \"aaaa"},
        {"a template name with a NUL", R"({"objects": [{"extends": "templates/x\u0000y"}]})",
         "scenes/Bad.json: /objects/0/extends: no template"},
        {"an asset name longer than a file name",
         R"({"objects": [{"behaviours": [{"type": "AssetProbe", "asset": ")" + longName +
             R"("}]}]})",
         "scenes/Bad.json: /objects/0/behaviours/0/asset: no asset \"aaaa"},
        {"not text at all", std::string("\xff\xfe\x00\x01", 4),
         "scenes/Bad.json:1:1: syntax error"},
        {"nothing", "", "scenes/Bad.json:1:1: syntax error"},
    };
    // One world serves all the cases, so a failed load must also leave it fit for the next one.
    px::World world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        px::test::TempDir dir;
        std::filesystem::create_directories(dir / "scenes");
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the load reads it. Binary mode keeps the bytes as they are.
        std::ofstream(dir / "scenes/Bad.json", std::ios::binary) << c.text;
        px::AssetLibrary::setSourceRoot(dir.path());
        try {
            world.loadSceneNow("Bad");
            ADD_FAILURE() << "loaded a broken scene";
        } catch (const px::DataError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << e.what();
        }
    }
    // The root still names the last case's temporary folder, so it is put back before other tests
    // load anything.
    px::AssetLibrary::setSourceRoot(PX_ASSET_DIR);
}
