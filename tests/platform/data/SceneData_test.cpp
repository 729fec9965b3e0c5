// Scene data: templates that extend templates, references, and clear errors for bad data.
#include <gtest/gtest.h>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

class Probe : public px::Behaviour {
    PX_BEHAVIOUR(Probe, px::Behaviour)
public:
    float speed = 1;
    std::string label;
    glm::vec4 colour{1};
    std::vector<int> list;
    px::Handle<px::Object> target;
};
PX_REGISTER(Probe) {
    PX_FIELD(speed);
    PX_FIELD(label);
    PX_FIELD(colour);
    PX_FIELD(list);
    PX_FIELD(target);
}

class SceneData : public ::testing::Test {
protected:
    void SetUp() override {
        px::AssetLibrary::setSourceRoot(PX_TEST_SOURCE_DIR "/tests/fixtures/assets");
    }
    void TearDown() override { px::AssetLibrary::setSourceRoot(PX_ASSET_DIR); }
    px::World world;
};

TEST_F(SceneData, ASceneWithTemplatesAndReferences) {
    world.loadSceneNow("Good");
    px::Object* hero = world.findRoot("Hero");
    ASSERT_NE(hero, nullptr);
    auto* probe = hero->getBehaviour<Probe>();
    EXPECT_EQ(probe->target.get(), world.findRoot("Tower")->findChild("Top"));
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
    EXPECT_EQ(a->getBehaviour<Probe>()->target.get(), a->findChild("Lid"));
    EXPECT_EQ(b->getBehaviour<Probe>()->target.get(), b->findChild("Lid"));
    EXPECT_EQ(world.cloneTemplate("templates/none"), nullptr);
}

TEST_F(SceneData, BadDataFailsWithOneMessageNamingFileAndPlace) {
    struct Case {
        const char* scene;
        const char* message;
    };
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
    world.loadSceneNow("Good");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        try {
            world.loadSceneNow(c.scene);
            ADD_FAILURE() << "loaded a broken scene";
        } catch (const px::DataError& e) {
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
    world.loadScene("BadValue");
    world.frame(0.02f);
    px::Log::setMuted(false);
    EXPECT_EQ(world.sceneName(), "Good");
    EXPECT_NE(world.findRoot("Hero"), nullptr);
    world.loadScene("Good");
    world.frame(0.02f);
    EXPECT_NE(world.findRoot("Crate"), nullptr);
}
