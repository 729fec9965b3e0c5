// Pictures through the real window, GL and PNG files: sampled pixels, no golden images.
#include <gtest/gtest.h>

#include <filesystem>

#include "OffscreenWindow.h"
#include "RenderScene.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"

using namespace render_test;

namespace {
const glm::vec4 kSky{0.2f, 0.4f, 0.6f, 1.0f};

int brightness(px::Image::Pixel p) {
    return int(p.r) + int(p.g) + int(p.b);
}

bool near(px::Image::Pixel p, glm::vec4 expected, int tolerance = 3) {
    return std::abs(int(p.r) - int(expected.r * 255 + 0.5f)) <= tolerance &&
           std::abs(int(p.g) - int(expected.g * 255 + 0.5f)) <= tolerance &&
           std::abs(int(p.b) - int(expected.b * 255 + 0.5f)) <= tolerance;
}

std::string describe(px::Image::Pixel p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

std::filesystem::path freshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_render_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

class Pictures : public ::testing::Test {
protected:
    // Two grey pipes ten units ahead, the right one mirrored (scale -1 in X); the light comes
    // from the right and from behind the camera, so a pipe's front and right side are lit and
    // its left side is in shadow.
    void buildPipes() {
        addCamera(world, "Camera", {0, 0, -10})->backgroundColor = kSky;
        auto* settings = world.createObject("Settings")->addBehaviour<px::RenderSettings>();
        settings->ambientColor = {0.1f, 0.1f, 0.1f, 1};
        addLight(world, "Sun", px::LightType::Directional, {0, 0, 0}, {0, -45, 0}, 1.0f);
        addMesh(world, "Pipe", "meshes/cylinder", {-1.3f, 0, 0}, colour({0.6f, 0.6f, 0.6f, 1}),
                {1.5f, 6, 1.5f});
        addMesh(world, "Mirrored", "meshes/cylinder", {1.3f, 0, 0}, colour({0.6f, 0.6f, 0.6f, 1}),
                {-1.5f, 6, 1.5f});
    }
    px::World world;
    px::Window window;
};

TEST_F(Pictures, ALetterboxedScreenshotShowsBarsSkyAndPipesLitFromTheRight) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {800, 960}));
    buildPipes();
    auto dir = freshFolder("letterbox");
    std::string path = (dir / "shot.png").string(), error;
    ASSERT_TRUE(window.screenshot(world, path, error)) << error;
    std::optional<px::Image> image = px::Image::readPng(path, error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width(), 800);
    ASSERT_EQ(image->height(), 960);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // The bars, 130 pixels each side, are black; the play area is the camera's sky.
    for (int x : {5, 129, 670, 795})
        EXPECT_EQ(brightness(image->pixel(x, 480)), 0) << x;
    EXPECT_TRUE(near(image->pixel(140, 40), kSky)) << describe(image->pixel(140, 40));
    EXPECT_TRUE(near(image->pixel(400, 40), kSky)) << describe(image->pixel(400, 40));

    // Each pipe's centre (x 292 and 508 in the window) faces the camera and is lit; its right
    // side is brighter than its left, which is in shadow. The mirrored pipe must look the same:
    // were its triangles not turned round, its front would be culled and its dark inside shown.
    for (int centre : {292, 508}) {
        px::Image::Pixel left = image->pixel(centre - 45, 480), middle = image->pixel(centre, 480),
                         right = image->pixel(centre + 45, 480);
        EXPECT_FALSE(near(middle, kSky, 10)) << "no pipe at " << centre;
        EXPECT_GT(brightness(right), brightness(left) + 60)
            << centre << ": " << describe(left) << " / " << describe(right);
        EXPECT_GT(brightness(middle), brightness(left) + 60)
            << centre << ": " << describe(left) << " / " << describe(middle);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(Pictures, FogCoversFarSurfacesInItsColourInEveryModePerPixelAndPerVertex) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    addCamera(world, "Camera", {0, 0, -40})->backgroundColor = kSky;
    addMesh(world, "Wall", "meshes/box", {0, 0, 0},
            colour({1, 0, 0, 1}, px::BlendMode::Opaque, false), {60, 60, 1});
    auto* settings = world.createObject("Settings")->addBehaviour<px::RenderSettings>();
    settings->fogColor = {0.9f, 0.8f, 0.1f, 1};
    struct Case {
        px::FogMode mode;
        float start, end, density;
        float fogged;  // the fog's share of the colour
    };
    const Case cases[] = {
        {px::FogMode::Linear, 0, 20, 0, 1},
        {px::FogMode::Linear, 50, 100, 0, 0},
        {px::FogMode::Linear, 20, 60, 0, 0.5f},  // the wall's face lies 40 along the view
        {px::FogMode::Linear, 30, 30, 0, 1},     // no span: a wall at the end distance
        {px::FogMode::Exponential, 0, 0, 1, 1},
        {px::FogMode::Exponential, 0, 0, 0, 0},
        {px::FogMode::ExponentialSquared, 0, 0, 1, 1},
    };
    // The lighter look works the fog out at the vertices: the same on a flat face.
    for (bool vertexFog : {false, true}) {
        px::Renderer::current()->setVertexFog(vertexFog);
        ASSERT_EQ(px::Renderer::current()->vertexFog(), vertexFog);
        for (const Case& c : cases) {
            settings->fog = true;
            settings->fogMode = c.mode;
            settings->fogStart = c.start;
            settings->fogEnd = c.end;
            settings->fogDensity = c.density;
            std::string error;
            std::optional<px::Image> image = px::Screenshot::capture(world, error);
            ASSERT_TRUE(image) << error;
            px::Image::Pixel p = image->pixel(270, 480);
            glm::vec4 expected = glm::mix(glm::vec4(1, 0, 0, 1), settings->fogColor, c.fogged);
            EXPECT_TRUE(near(p, expected))
                << "vertex fog " << vertexFog << ", mode " << int(c.mode) << ": " << describe(p);
        }
    }
    px::Renderer::current()->setVertexFog(false);
}

TEST_F(Pictures, ACameraRendersAloneIntoAPictureOfItsOwnSizeEvenWhenSwitchedOff) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    addCamera(world, "Main", {0, 0, -10})->backgroundColor = kSky;
    px::Camera* mirror = addCamera(world, "Mirror", {0, 0, -10});
    mirror->backgroundColor = {1, 0, 1, 1};
    mirror->setEnabled(false);
    addMesh(world, "Box", "meshes/box", {0, 0, 0},
            colour({0, 1, 0, 1}, px::BlendMode::Opaque, false), glm::vec3(2));
    std::string error;
    std::optional<px::Image> image = px::Screenshot::captureCamera(world, *mirror, {64, 32}, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 32);
    EXPECT_TRUE(near(image->pixel(2, 2), {1, 0, 1, 1})) << describe(image->pixel(2, 2));
    EXPECT_TRUE(near(image->pixel(32, 16), {0, 1, 0, 1})) << describe(image->pixel(32, 16));
    // The window's own target is back in place afterwards.
    EXPECT_EQ(px::Renderer::current()->targetSize(), glm::ivec2(540, 960));
}

TEST_F(Pictures, AScreenshotThatCannotBeTakenOrWrittenSaysWhy) {
    std::string error;
    EXPECT_FALSE(px::Screenshot::write(world, "/tmp/never.png", error));
    EXPECT_NE(error.find("no renderer"), std::string::npos) << error;
    EXPECT_FALSE(window.screenshot(world, "/tmp/never.png", error));

    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    buildPipes();
    auto dir = freshFolder("unwritable");
    std::string path = (dir / "missing" / "shot.png").string();
    error.clear();
    EXPECT_FALSE(window.screenshot(world, path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove_all(dir);
}

TEST_F(Pictures, AGradientSkyRunsFromTheHorizonUpAndAHemisphereAmbientDimsTheUnderside) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    px::Camera* camera = addCamera(world, "Camera", {0, 0, -10});
    camera->backgroundColor = {0.0f, 0.0f, 0.4f, 1};
    camera->skyHorizonColor = {0.8f, 0.4f, 0.0f, 1};
    auto* settings = world.createObject("Settings")->addBehaviour<px::RenderSettings>();
    settings->ambientColor = {0.5f, 0.5f, 0.5f, 1};
    settings->ambientGround = 0.2f;
    // A white box seen from the front: no light but the ambient, and its front faces sideways.
    addMesh(world, "Box", "meshes/box", {0, 0, 0}, colour({1, 1, 1, 1}), glm::vec3(2));
    std::string error;
    std::optional<px::Image> image = px::Screenshot::capture(world, error);
    ASSERT_TRUE(image) << error;
    EXPECT_TRUE(near(image->pixel(270, 1), camera->backgroundColor, 6))
        << describe(image->pixel(270, 1));
    EXPECT_TRUE(near(image->pixel(270, 958), camera->skyHorizonColor, 6))
        << describe(image->pixel(270, 958));
    const px::Image::Pixel middle = image->pixel(20, 480);  // halfway: a little of the horizon
    EXPECT_GT(middle.r, 30);
    EXPECT_LT(middle.r, 120);
    // A face turned sideways gets the mean of the sky's and the ground's share: 0.5 x 0.6.
    EXPECT_TRUE(near(image->pixel(270, 480), {0.3f, 0.3f, 0.3f, 1}, 4))
        << describe(image->pixel(270, 480));

    camera->skyHorizonColor.a = 0;  // a flat sky again
    settings->ambientGround = 1;
    image = px::Screenshot::capture(world, error);
    ASSERT_TRUE(image) << error;
    EXPECT_TRUE(near(image->pixel(270, 958), camera->backgroundColor))
        << describe(image->pixel(270, 958));
    EXPECT_TRUE(near(image->pixel(270, 480), {0.5f, 0.5f, 0.5f, 1}, 4))
        << describe(image->pixel(270, 480));
}

TEST_F(Pictures, MultisamplingSmoothsAnEdgeAndOneSampleLeavesItHard) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    addCamera(world, "Camera", {0, 0, -10})->backgroundColor = {0, 0, 0, 1};
    // A white unlit box turned 30 degrees: its edges cross the pixels slantwise.
    addMesh(world, "Box", "meshes/box", {0, 0, 0},
            colour({1, 1, 1, 1}, px::BlendMode::Opaque, false), glm::vec3(4))
        ->object()
        ->setEulerAngles({0, 0, 30});
    auto partlyCovered = [&](int samples) {
        px::Renderer::current()->setMultisamples(samples);
        std::string error;
        std::optional<px::Image> image = px::Screenshot::capture(world, error);
        EXPECT_TRUE(image) << error;
        int between = 0;
        for (int y = 300; y < 660; ++y)
            for (int x = 100; x < 440; ++x) {
                const int r = image ? image->pixel(x, y).r : 0;
                between += r > 20 && r < 235;
            }
        return between;
    };
    EXPECT_EQ(partlyCovered(1), 0);
    EXPECT_GT(partlyCovered(4), 100);  // the pixels along the slanting edges
    px::Renderer::current()->setMultisamples(1);
}

TEST_F(Pictures, TheMainLightsShadowMapDarkensWhatACasterHidesOnlyWhenShadowsAreOn) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    px::Camera* camera = addCamera(world, "Camera", {0, 10, -2}, {75, 0, 0});
    camera->backgroundColor = {0, 0, 0, 1};
    auto* settings = world.createObject("Settings")->addBehaviour<px::RenderSettings>();
    settings->ambientColor = {0.2f, 0.2f, 0.2f, 1};
    // The light falls at 45 degrees away from the camera: the shadow of a box two units above
    // the floor lands two units beyond its foot, where the camera sees the floor past the box.
    addLight(world, "Sun", px::LightType::Directional, {0, 0, 0}, {45, 0, 0}, 1.0f);
    addMesh(world, "Floor", "meshes/box", {0, -0.1f, 0}, colour({0.8f, 0.8f, 0.8f, 1}),
            {12, 0.2f, 12});
    addMesh(world, "Caster", "meshes/box", {0, 2, 0}, colour({0.8f, 0.2f, 0.2f, 1}),
            {0.8f, 0.8f, 0.8f});
    const glm::vec2 size{540, 960};
    auto at = [&](const px::Image& image, glm::vec3 point) {
        glm::vec3 v = camera->worldToViewportPoint(point, size);
        return image.pixel(int(v.x), int(size.y) - 1 - int(v.y));
    };
    const glm::vec3 shadowed{0, 0, 2};
    const glm::vec3 lit{3, 0, 2};

    px::Renderer::current()->setShadows(true);
    ASSERT_TRUE(px::Renderer::current()->shadows());
    std::string error;
    std::optional<px::Image> image = px::Screenshot::capture(world, error);
    ASSERT_TRUE(image) << error;
    // Only the ambient light is left in the shadow: a quarter or so of the lit floor.
    EXPECT_LT(brightness(at(*image, shadowed)) * 2, brightness(at(*image, lit)))
        << describe(at(*image, shadowed)) << " against " << describe(at(*image, lit));

    px::Renderer::current()->setShadows(false);
    image = px::Screenshot::capture(world, error);
    ASSERT_TRUE(image) << error;
    EXPECT_NEAR(brightness(at(*image, shadowed)), brightness(at(*image, lit)), 6)
        << describe(at(*image, shadowed)) << " against " << describe(at(*image, lit));
}

TEST_F(Pictures, TheToneCurveKeepsDarkColoursBendsBrightOnesBelowWhiteAndKeepsTheirHue) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    addCamera(world, "Camera", {0, 0, -10})->backgroundColor = {0, 0, 0, 1};
    auto* settings = world.createObject("Settings")->addBehaviour<px::RenderSettings>();
    // Unlit boxes side by side: a dim blue, a warm window lit past white (2.0, 1.2, 0.4) and a
    // mid grey for the exposure.
    px::Material window = colour({0, 0, 0, 1}, px::BlendMode::Opaque, false);
    window.emission = {2.0f, 1.2f, 0.4f, 1};
    addMesh(world, "Dim", "meshes/box", {-2.5f, 0, 0},
            colour({0.1f, 0.2f, 0.4f, 1}, px::BlendMode::Opaque, false), glm::vec3(1.5f));
    addMesh(world, "Window", "meshes/box", {0, 0, 0}, window, glm::vec3(1.5f));
    addMesh(world, "Grey", "meshes/box", {2.5f, 0, 0},
            colour({0.25f, 0.25f, 0.25f, 1}, px::BlendMode::Opaque, false), glm::vec3(1.5f));
    auto shoot = [&] {
        std::string error;
        std::optional<px::Image> image = px::Screenshot::capture(world, error);
        EXPECT_TRUE(image) << error;
        return image ? *image : px::Image();
    };
    const int dimX = 270 - 157, windowX = 270, greyX = 270 + 157;

    px::Image clipped = shoot();
    EXPECT_EQ(clipped.pixel(windowX, 480).r, 255);
    EXPECT_EQ(clipped.pixel(windowX, 480).g, 255) << describe(clipped.pixel(windowX, 480));

    settings->toneCurve = true;
    px::Image toned = shoot();
    EXPECT_TRUE(near(toned.pixel(dimX, 480), {0.1f, 0.2f, 0.4f, 1}))
        << describe(toned.pixel(dimX, 480));
    EXPECT_TRUE(near(toned.pixel(greyX, 480), {0.25f, 0.25f, 0.25f, 1}))
        << describe(toned.pixel(greyX, 480));
    // Lit past white the window keeps its hue: clipped, it was a pale yellow.
    const px::Image::Pixel warm = toned.pixel(windowX, 480);
    EXPECT_GT(warm.r, 245);
    EXPECT_NEAR(float(warm.g) / float(warm.r), 0.6f, 0.03f) << describe(warm);
    EXPECT_NEAR(float(warm.b) / float(warm.r), 0.2f, 0.03f) << describe(warm);

    // A renderer told to keep the lighter look's colours draws them as lit, asked or not.
    px::Renderer::current()->setToneCurve(false);
    EXPECT_EQ(shoot().pixel(windowX, 480).g, 255);
    px::Renderer::current()->setToneCurve(true);

    // The exposure scales what is below the knee; a grey lit to exactly white is bent below it.
    settings->exposure = 2.0f;
    px::Image exposed = shoot();
    EXPECT_TRUE(near(exposed.pixel(greyX, 480), {0.5f, 0.5f, 0.5f, 1}))
        << describe(exposed.pixel(greyX, 480));
    settings->exposure = 4.0f;
    exposed = shoot();
    const px::Image::Pixel white = exposed.pixel(greyX, 480);
    EXPECT_GT(white.r, 220);
    EXPECT_LT(white.r, 245) << describe(white);
}

TEST_F(Pictures, AShinyPipeCatchesAHighlightFromTheMainLightAndALampOnBothLooks) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    addCamera(world, "Camera", {0, 0, -10})->backgroundColor = {0, 0, 0, 1};
    world.createObject("Settings")->addBehaviour<px::RenderSettings>()->ambientColor = {0.1f, 0.1f,
                                                                                        0.1f, 1};
    px::MeshRenderer* pipe = addMesh(world, "Pipe", "meshes/cylinder", {0, 0, 0},
                                     colour({0.4f, 0.4f, 0.4f, 1}), {3, 6, 3});
    // The main light from the right, behind the camera; a lamp up and to the left of it.
    px::Light* moon = addLight(world, "Moon", px::LightType::Directional, {0, 0, 0}, {0, -45, 0});
    px::Light* lamp = addLight(world, "Lamp", px::LightType::Point, {-2, 1, -4}, {0, 0, 0}, 1.5f);
    lamp->range = 12;
    // The brightest pixel along the pipe's middle row.
    auto peak = [&](float specular) {
        px::Material m = colour({0.4f, 0.4f, 0.4f, 1});
        m.specular = specular;
        m.shininess = 24;
        pipe->setMaterials({m});
        std::string error;
        std::optional<px::Image> image = px::Screenshot::capture(world, error);
        EXPECT_TRUE(image) << error;
        int best = 0;
        for (int x = 100; image && x < 440; ++x)
            best = std::max(best, brightness(image->pixel(x, 470)));
        return best;
    };
    struct Case {
        const char* what;
        bool moonOn, lampOn, shadows;
    };
    const Case cases[] = {
        {"main light, lighter look", true, false, false},
        {"main light, standard look", true, false, true},
        {"lamp, lighter look", false, true, false},
        {"lamp, standard look", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moon->setEnabled(c.moonOn);
        lamp->setEnabled(c.lampOn);
        px::Renderer::current()->setShadows(c.shadows);
        ASSERT_EQ(px::Renderer::current()->shadows(), c.shadows);
        const int matte = peak(0.0f), shiny = peak(1.0f);
        EXPECT_GT(shiny, matte + 90) << matte << " against " << shiny;
    }
    px::Renderer::current()->setShadows(false);
}

TEST_F(Pictures, NoHighlightOfTheMainLightWhereACasterShadowsAShinyFloor) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    px::Camera* camera = addCamera(world, "Camera", {0, 10, -2}, {75, 0, 0});
    camera->backgroundColor = {0, 0, 0, 1};
    world.createObject("Settings")->addBehaviour<px::RenderSettings>()->ambientColor = {0.2f, 0.2f,
                                                                                        0.2f, 1};
    // The light falls towards the camera this time, so its highlight lies on the floor between
    // the box's foot and the camera, where the box's shadow falls.
    addLight(world, "Sun", px::LightType::Directional, {0, 0, 0}, {45, 180, 0}, 1.0f);
    px::Material shiny = colour({0.3f, 0.3f, 0.3f, 1});
    shiny.specular = 1.0f;
    shiny.shininess = 8;
    addMesh(world, "Floor", "meshes/box", {0, -0.1f, 0}, shiny, {12, 0.2f, 12});
    px::MeshRenderer* caster = addMesh(world, "Caster", "meshes/box", {0, 2, 2},
                                       colour({0.8f, 0.2f, 0.2f, 1}), {2, 0.4f, 2});
    const glm::vec2 size{540, 960};
    const glm::vec3 underShadow{0, 0, 0};
    auto at = [&](glm::vec3 point) {
        std::string error;
        std::optional<px::Image> image = px::Screenshot::capture(world, error);
        EXPECT_TRUE(image) << error;
        glm::vec3 v = camera->worldToViewportPoint(point, size);
        return image ? brightness(image->pixel(int(v.x), int(size.y) - 1 - int(v.y))) : 0;
    };
    px::Renderer::current()->setShadows(true);
    const int shaded = at(underShadow);
    caster->object()->setActive(false);
    const int open = at(underShadow);
    // In the open the floor shines well above its lit colour; in the shadow only the ambient.
    EXPECT_GT(open, shaded * 3) << shaded << " against " << open;
    EXPECT_LT(shaded, 3 * 255 * 0.3f * 0.2f + 12);
    px::Renderer::current()->setShadows(false);
}

TEST_F(Pictures, AFarBrightLampKeepsTheColourTheFogLeavesItUnderTheToneCurve) {
    ASSERT_NO_FATAL_FAILURE(openOffscreen(window, {540, 960}));
    addCamera(world, "Camera", {0, 0, -10})->backgroundColor = {0, 0, 0, 1};
    auto* settings = world.createObject("Settings")->addBehaviour<px::RenderSettings>();
    settings->fog = true;
    settings->fogColor = {0.05f, 0.08f, 0.12f, 1};
    settings->fogStart = 0;
    settings->fogEnd = 55.0f;  // four fifths of the lamp's light is lost in the fog at its face
    // A floor's warm lamp far beyond the column, lit far past white.
    px::Material lamp = colour({0, 0, 0, 1}, px::BlendMode::Opaque, false);
    lamp.emission = {3.0f, 2.4f, 1.4f, 1};
    addMesh(world, "Lamp", "meshes/box", {0, 0, 40}, lamp, glm::vec3(12));
    auto centre = [&] {
        std::string error;
        std::optional<px::Image> image = px::Screenshot::capture(world, error);
        EXPECT_TRUE(image) << error;
        return image ? image->pixel(270, 480) : px::Image::Pixel{};
    };
    const px::Image::Pixel plain = centre();
    settings->toneCurve = true;
    const px::Image::Pixel toned = centre();
    // Bent before the fog it would come out a grey speck (about 60, 50, 40).
    EXPECT_NEAR(toned.r, plain.r, 4) << describe(plain) << " / " << describe(toned);
    EXPECT_NEAR(toned.g, plain.g, 4) << describe(plain) << " / " << describe(toned);
    EXPECT_NEAR(toned.b, plain.b, 4) << describe(plain) << " / " << describe(toned);
    EXPECT_GT(int(toned.r) - int(toned.b), 40) << describe(toned);
}
