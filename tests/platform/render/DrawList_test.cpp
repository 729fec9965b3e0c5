// What a frame draws, read without GL: instancing groups, colours, lighting, culling, cameras.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_inverse.hpp>

#include "RenderScene.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"

using namespace render_test;
using px::BlendMode;
using px::DrawList;

namespace {
// A portrait area, 540 wide and 960 high. The camera test works out its viewports and projection
// shapes from these numbers, so changing them changes what it expects.
const px::PixelRect kArea{0, 0, 540, 960};
const glm::vec4 kGrey{0.55f, 0.54f, 0.52f, 1.0f};
const glm::vec4 kRed{0.8f, 0.1f, 0.1f, 1.0f};
}  // namespace

// Each test gets a world of its own, fills it, collects a draw list and reads the result as plain
// data. No frame is run here, so whatever a test sets up must show in the very next collect().
class DrawLists : public ::testing::Test {
protected:
    // Builds a new list from the world as it stands at the call, so a test can change the scene
    // and collect again, and compare the two.
    DrawList collect() { return world.system<px::RenderSystem>()->collectDrawList(kArea); }
    // A camera 10 units in front of the origin, looking at it.
    px::Camera* camera() { return addCamera(world, "Camera", {0, 0, -10}); }

    px::World world;
};

// Thirty cylinders in two colours and one box must come to two groups, because colour does not
// split a group while a different mesh does.
TEST_F(DrawLists, IdenticalMeshesShareOneInstancedGroupWhateverTheirColours) {
    camera();
    // The heights run from -4 to 4.7 in steps of 0.3, which keeps all thirty in view of the
    // camera. One culled cylinder would already break the count below.
    for (int i = 0; i < 30; ++i)
        addMesh(world, "Pipe", "meshes/cylinder", {0, float(i) * 0.3f - 4, 0},
                colour(i % 7 == 3 ? kRed : kGrey));
    addMesh(world, "Crate", "meshes/box", {2, 0, 0}, colour(kGrey));
    DrawList list = collect();
    // Asserted rather than expected, because the lines below index into the list and would read
    // past its end.
    ASSERT_EQ(list.passes.size(), 1u);
    const DrawList::Pass& pass = list.passes[0];
    ASSERT_EQ(pass.opaque.size(), 2u);
    EXPECT_EQ(pass.opaque[0].meshName, "meshes/cylinder");
    EXPECT_EQ(pass.opaque[0].instances.size(), 30u);
    EXPECT_EQ(pass.opaque[1].meshName, "meshes/box");
    EXPECT_EQ(pass.opaque[1].instances.size(), 1u);
    // Colours travel per instance: the red pipes are red in the shared group.
    int reds = 0;
    for (const DrawList::Instance& inst : pass.opaque[0].instances)
        reds += inst.color == kRed;
    // i % 7 == 3 holds for 3, 10, 17 and 24. The next would be 31, past the last pipe, so four are
    // red.
    EXPECT_EQ(reds, 4);
}

// One mesh is drawn in six ways. Lit and Odd share a group, while Unlit and Mirrored each need
// their own, which gives three opaque groups. Glass and Glow differ in blend mode and make two
// blended ones.
TEST_F(DrawLists, GroupsSplitByBlendLightingAndMirroring) {
    camera();
    addMesh(world, "Lit", "meshes/cylinder", {-2, 0, 0}, colour(kGrey));
    addMesh(world, "Unlit", "meshes/cylinder", {-1, 0, 0}, colour(kGrey, BlendMode::Opaque, false));
    // One negative axis gives the matrix a negative determinant, which turns the winding of every
    // triangle around. Such instances cannot share a draw call, and so a group, with unmirrored
    // ones, as the front face is set per call.
    addMesh(world, "Mirrored", "meshes/cylinder", {0, 0, 0}, colour(kGrey), {-1, 1, 1});
    addMesh(world, "Glass", "meshes/cylinder", {1, 0, 0},
            colour({0.6f, 0.8f, 1, 0.4f}, BlendMode::Alpha));
    addMesh(world, "Glow", "meshes/cylinder", {2, 0, 0},
            colour({1, 0.5f, 0, 1}, BlendMode::Additive));
    // A blend number from data that names no mode is drawn opaque.
    addMesh(world, "Odd", "meshes/cylinder", {-2.5f, 0, 0}, colour(kGrey, BlendMode(7)));
    DrawList list = collect();
    const DrawList::Pass& pass = list.passes.at(0);
    // Looks up the group that holds a root object's instance. It gives a pointer, so comparing two
    // results tells whether two objects landed in the very same group.
    auto group = [&](const char* name) { return DrawList::groupOf(pass, world.findRoot(name)); };
    // These pointers are followed below, so they must be there first. Odd is left out because it
    // is only compared: a null would differ from Lit's group and fail that check.
    ASSERT_TRUE(group("Lit") && group("Unlit") && group("Mirrored") && group("Glass") &&
                group("Glow"));
    EXPECT_TRUE(group("Lit")->lit);
    EXPECT_FALSE(group("Unlit")->lit);
    EXPECT_NE(group("Lit"), group("Unlit"));
    EXPECT_TRUE(group("Mirrored")->mirrored);
    EXPECT_FALSE(group("Lit")->mirrored);
    EXPECT_EQ(group("Odd"), group("Lit"));
    EXPECT_EQ(pass.opaque.size(), 3u);
    EXPECT_EQ(pass.blended.size(), 2u);
    EXPECT_EQ(group("Glass")->blend, BlendMode::Alpha);
    EXPECT_EQ(group("Glow")->blend, BlendMode::Additive);
}

// Blending mixes with what is already in the picture, so a farther surface has to be drawn before
// a nearer one that covers it.
TEST_F(DrawLists, BlendedSurfacesAreDrawnFarToNear) {
    camera();
    // The camera stands at z = -10, so these are 12, 18, 7 and 15 units away. They are added out
    // of order so that neither the order of creation nor its reverse gives the expected result.
    for (float z : {2.0f, 8.0f, -3.0f, 5.0f})
        addMesh(world, "Glass " + std::to_string(int(z)), "meshes/sphere", {0, 0, z},
                colour({1, 1, 1, 0.5f}, BlendMode::Alpha));
    DrawList list = collect();
    const DrawList::Pass& pass = list.passes.at(0);
    // Neighbours after sorting share one group, which keeps their order.
    ASSERT_EQ(pass.blended.size(), 1u);
    std::vector<float> order;
    // Column 3 of the model matrix is its translation, so its z is the position the sphere was
    // given. Whole numbers this small are exact in a float and can be compared with ==.
    for (const DrawList::Instance& inst : pass.blended[0].instances)
        order.push_back(inst.model[3].z);
    EXPECT_EQ(order, (std::vector<float>{8, 5, 2, -3}));
}

// Each renderer but the first has one reason not to be drawn. They stand at different places, so
// none is left out merely for being hidden by another.
TEST_F(DrawLists, OnlyActiveEnabledLoadedVisibleRenderersAreDrawn) {
    camera();
    addMesh(world, "Shown", "meshes/box", {0, 0, 0}, colour(kGrey));
    // Two separate switches: this one turns off the whole object, the next line only the renderer
    // on an object that stays active.
    addMesh(world, "Inactive", "meshes/box", {0, 1, 0}, colour(kGrey))->object()->setActive(false);
    addMesh(world, "Disabled", "meshes/box", {0, 2, 0}, colour(kGrey))->setEnabled(false);
    px::Object* parent = world.createObject("Parent");
    addMesh(world, "Under inactive", "meshes/box", {0, 3, 0}, colour(kGrey), glm::vec3(1), parent);
    // The child's own flag is still set. It must vanish because of its parent, so the state has to
    // be judged through the hierarchy and not on the object alone.
    parent->setActive(false);
    // The camera at z = -10 looks towards +Z, so z = -20 is 10 units behind it. The next box is in
    // front, but 60 units to the side at a depth of only 10, far outside the view.
    addMesh(world, "Behind the camera", "meshes/box", {0, 0, -20}, colour(kGrey));
    addMesh(world, "Far to the side", "meshes/box", {60, 0, 0}, colour(kGrey));
    // A scale of 0 on one axis makes the matrix singular. It has no inverse, so no normal matrix
    // can be made from it.
    addMesh(world, "Flattened", "meshes/box", {0, -1, 0}, colour(kGrey), {1, 0, 1});
    addMesh(world, "No mesh", "", {0, -2, 0}, colour(kGrey));
    addMesh(world, "Missing mesh", "meshes/no_such_mesh", {0, -3, 0}, colour(kGrey));
    // No frame runs between this and collect(), so a destroyed object must drop out of the list at
    // once and not at some later clean-up.
    world.destroy(addMesh(world, "Destroyed", "meshes/box", {1, 0, 0}, colour(kGrey))->object());
    DrawList list = collect();
    ASSERT_EQ(list.instanceCount(), 1u);
    // The count alone could be right with the wrong box, so the surviving instance is traced back
    // to its object.
    EXPECT_EQ(list.passes[0].opaque[0].instances[0].object.get(), world.findRoot("Shown"));
}

// Uses a scale that differs on each axis together with a rotation, since with a uniform scale the
// model matrix itself would turn normals the right way.
TEST_F(DrawLists, InstancesCarryTheirModelAndNormalMatrices) {
    camera();
    px::MeshRenderer* r =
        addMesh(world, "Stretched", "meshes/cylinder", {1, 2, 3}, colour(kGrey), {0.5f, 4, 2});
    r->object()->setLocalEulerAngles({0, 45, 90});
    DrawList list = collect();
    const DrawList::Instance* inst = DrawList::find(list.passes.at(0), r->object());
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->model, r->object()->localToWorld());
    // Normals are transformed by the inverse transpose of the upper 3x3 part. The translation must
    // stay out, because a normal is a direction.
    glm::mat3 expected = glm::inverseTranspose(glm::mat3(r->object()->localToWorld()));
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(inst->normalMatrix[c][k], expected[c][k], 1e-5f);
    // A normal of the surface stays at right angles to it after a non-uniform scale: the
    // side of a stretched cylinder still faces straight out.
    glm::vec3 tangent = glm::mat3(inst->model) * glm::vec3(0, 1, 0);
    // For a model matrix M, (M t) . (inverse transpose of M times n) equals t . n. The axis (0, 1,
    // 0) and the side normal (1, 0, 0) have a dot product of 0, so it must remain 0 after the
    // transform.
    glm::vec3 normal = inst->normalMatrix * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::dot(glm::normalize(tangent), glm::normalize(normal)), 0.0f, 1e-5f);
}

// The clone is made before the colour changes, so if both renderers pointed at one material the
// copy would turn red as well.
TEST_F(DrawLists, EachRendererOwnsItsMaterialsSoAColourChangeStaysOnIt) {
    camera();
    px::MeshRenderer* a = addMesh(world, "A", "meshes/cylinder", {-1, 0, 0}, colour(kGrey));
    px::Object* copy = world.clone(a->object());
    copy->setLocalPosition({1, 0, 0});
    a->setColor(0, kRed);
    a->setEmission(0, {0.3f, 0, 0, 1});
    // Checked on the renderer first and then in the draw list, so a failure shows whether the
    // materials were shared or the collecting mixed them up.
    EXPECT_EQ(copy->getBehaviour<px::MeshRenderer>()->color(0), kGrey);
    DrawList list = collect();
    EXPECT_EQ(DrawList::find(list.passes[0], a->object())->color, kRed);
    EXPECT_EQ(DrawList::find(list.passes[0], a->object())->emission, glm::vec4(0.3f, 0, 0, 1));
    EXPECT_EQ(DrawList::find(list.passes[0], copy)->color, kGrey);
    // Out-of-range indices are refused, not written past the list.
    a->setColor(3, kGrey);
    // A negative index needs its own check: turned into an unsigned number it becomes huge, and
    // compared as signed it passes a plain "less than size" test.
    a->setColor(-1, kGrey);
    EXPECT_EQ(a->color(0), kRed);
    // Reading out of range has a defined answer too: a colour of all zeros and a null material, so
    // callers must test material() before using it.
    EXPECT_EQ(a->color(5), glm::vec4(0.0f));
    EXPECT_EQ(a->material(5), nullptr);
}

// A submesh with index i takes material i, or the last material when the list is shorter. With
// grey and red for three parts, the parts come out grey, red, red.
TEST_F(DrawLists, SubmeshesTakeTheirOwnMaterialOrTheLastOne) {
    camera();
    auto mesh = std::make_shared<px::MeshData>(px::MeshShapes::box());
    // Each entry is a first index and an index count. The three ranges follow on from each other
    // and end at 24 + 12 = 36.
    mesh->submeshes = {{0, 12}, {12, 12}, {24, 12}};
    mesh->finish();
    px::MeshRenderer* r = addMesh(world, "Parts", "", {0, 0, 0}, colour(kGrey));
    r->setMeshData(mesh);
    r->setMaterials({colour(kGrey), colour(kRed)});
    DrawList list = collect();
    const DrawList::Pass& pass = list.passes.at(0);
    // Parts two and three have the same colour and yet stay two groups, because each draws a
    // different range of the indices.
    ASSERT_EQ(pass.opaque.size(), 3u);
    EXPECT_EQ(pass.opaque[0].instances[0].color, kGrey);
    EXPECT_EQ(pass.opaque[1].instances[0].color, kRed);
    EXPECT_EQ(pass.opaque[2].instances[0].color, kRed);
    EXPECT_EQ(pass.opaque[2].meshName, "(runtime)");
    // A runtime mesh that would make GL read past its buffers is refused, not drawn.
    for (auto broken : {std::vector<uint32_t>{0, 1, 99}, std::vector<uint32_t>{0, 1}}) {
        auto bad = std::make_shared<px::MeshData>(px::MeshShapes::box());
        bad->indices = broken;
        bad->submeshes = {{0, uint32_t(broken.size())}};
        bad->finish();
        r->setMeshData(bad);
        // Refusing also lets go of the mesh set before: the renderer ends with none and does not
        // keep drawing the old one.
        EXPECT_EQ(r->meshData(), nullptr);
    }
    auto overrun = std::make_shared<px::MeshData>(px::MeshShapes::box());
    // Here the indices are good but the range is not: 30 + 12 asks for 42 indices, and the box
    // ends before that.
    overrun->submeshes = {{30, 12}};
    r->setMeshData(overrun);
    EXPECT_EQ(r->meshData(), nullptr);
    EXPECT_EQ(collect().instanceCount(), 0u);
    // Puts the good mesh back, since the refusals left the renderer with nothing to draw and the
    // next check needs an instance.
    r->setMeshData(mesh);
    // No materials at all: drawn white and lit.
    r->setMaterials({});
    list = collect();
    EXPECT_EQ(list.passes[0].opaque[0].instances[0].color, glm::vec4(1.0f));
    EXPECT_TRUE(list.passes[0].opaque[0].lit);
}

// Passes are sorted by camera depth, and each holds only what its camera's mask lets through. The
// disabled camera makes no pass, so three cameras give two.
TEST_F(DrawLists, CamerasDrawInDepthOrderWithinTheirRectsAndLayers) {
    px::Camera* main = camera();
    px::Camera* inset = addCamera(world, "Inset", {0, 0, -10});
    inset->depth = 2;
    // The rect is in fractions of the area: 0.5 x 540 = 270 wide, 0.28125 x 960 = 270 high, with
    // its corner at (270, 480).
    inset->rect = {0.5f, 0.5f, 0.5f, 0.28125f};  // 270 x 270 pixels
    inset->cullingMask = 1 << 5;
    px::Camera* off = addCamera(world, "Off", {0, 0, -10});
    off->depth = 1;
    off->setEnabled(false);
    main->depth = 1;
    addMesh(world, "Scenery", "meshes/box", {0, 0, 0}, colour(kGrey));
    addMesh(world, "Marker", "meshes/box", {0, 1, 0}, colour(kRed))->object()->setLayer(5);
    // The two masks are exact opposites, so each box must be in one pass and missing from the
    // other.
    main->cullingMask = ~(1 << 5);
    DrawList list = collect();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_EQ(list.passes[0].cameraName, "Camera");
    EXPECT_EQ(list.passes[1].cameraName, "Inset");
    EXPECT_EQ(list.passes[0].viewport, kArea);
    EXPECT_EQ(list.passes[1].viewport, (px::PixelRect{270, 480, 270, 270}));
    EXPECT_NE(DrawList::find(list.passes[0], world.findRoot("Scenery")), nullptr);
    EXPECT_EQ(DrawList::find(list.passes[0], world.findRoot("Marker")), nullptr);
    EXPECT_EQ(DrawList::find(list.passes[1], world.findRoot("Scenery")), nullptr);
    EXPECT_NE(DrawList::find(list.passes[1], world.findRoot("Marker")), nullptr);
    // An inset's projection has the inset's own shape (square), so nothing is stretched.
    EXPECT_NEAR(list.passes[1].projection[1][1] / list.passes[1].projection[0][0], 1.0f, 1e-5f);
    // In a perspective projection [1][1] divided by [0][0] is width over height: 1 for the inset,
    // 540 / 960 = 0.5625 for the full area.
    EXPECT_NEAR(list.passes[0].projection[1][1] / list.passes[0].projection[0][0], 540.0f / 960.0f,
                1e-5f);
}

// Collected once with no settings or lights, to pin down that nothing is made up by default, and
// again after the scene has both.
TEST_F(DrawLists, LightsAmbientAndFogComeFromTheScene) {
    camera();
    DrawList none = collect();
    EXPECT_FALSE(none.fog.enabled);
    EXPECT_TRUE(none.lights.empty());

    auto* settings = world.createObject("Settings")->addBehaviour<px::RenderSettings>();
    settings->ambientColor = {0.1f, 0.2f, 0.3f, 1};
    settings->fog = true;
    settings->fogMode = px::FogMode::ExponentialSquared;
    settings->fogDensity = 0.05f;
    addLight(world, "Sun", px::LightType::Directional, {0, 0, 0}, {90, 0, 0}, 1.5f);
    px::Light* lamp = addLight(world, "Lamp", px::LightType::Point, {1, 2, 3}, {0, 0, 0}, 3.0f);
    lamp->color = {1, 0.5f, 0, 1};
    lamp->range = 4;
    // Disabled, so it must not count towards the two lights expected below.
    addLight(world, "Off", px::LightType::Point, {0, 0, 0}, {0, 0, 0})->setEnabled(false);
    DrawList list = collect();
    EXPECT_EQ(list.ambient, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(list.fog.enabled);
    EXPECT_EQ(list.fog.mode, px::FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(list.fog.density, 0.05f);
    ASSERT_EQ(list.lights.size(), 2u);
    // Turned 90 degrees about X, a light's forward axis points straight down.
    EXPECT_NEAR(list.lights[0].direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(list.lights[0].color, glm::vec3(1.5f));
    EXPECT_EQ(list.lights[1].type, px::LightType::Point);
    EXPECT_EQ(list.lights[1].position, glm::vec3(1, 2, 3));
    // Colour arrives already multiplied by intensity: (1, 0.5, 0) x 3 = (3, 1.5, 0). Whoever reads
    // the list must not multiply again.
    EXPECT_EQ(list.lights[1].color, glm::vec3(3.0f, 1.5f, 0.0f));
    EXPECT_EQ(list.lights[1].range, 4.0f);

    for (int i = 0; i < 10; ++i)
        addLight(world, "Extra", px::LightType::Point, {0, 0, 0}, {0, 0, 0});
    // Ten more make twelve enabled lights. The list is cut at kMaxLights, so a reader can rely on
    // that size.
    EXPECT_EQ(collect().lights.size(), size_t(px::Light::kMaxLights));
}

// The prototype has a renderer with a good mesh, so being a prototype is the only thing that keeps
// it out. Its clone is an ordinary object and is drawn.
TEST_F(DrawLists, TemplatePrototypesAreNeverDrawn) {
    camera();
    px::Object* prototype = world.createPrototype("Template", nullptr);
    auto* r = prototype->addBehaviour<px::MeshRenderer>();
    r->setMesh({"meshes/box"});
    EXPECT_EQ(collect().instanceCount(), 0u);
    world.clone(prototype);
    EXPECT_EQ(collect().instanceCount(), 1u);
    // Deleted by hand, and only after the clone has been made from it.
    world.deletePrototype(prototype);
}
