// The built-in shapes and the mesh file format.
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshShapes.h"

using px::MeshData;
using px::MeshShapes;

namespace {
// Holds a function that makes the mesh instead of the mesh itself, so each test builds its own.
// The bounds are the extreme corners the finished mesh must have.
struct Shape {
    const char* name;
    std::function<MeshData()> make;
    glm::vec3 boundsMin, boundsMax;
};

// The rows vary the number of segments and bands, since winding mistakes can hide in one count. A
// cylinder is 2 long unless told otherwise, as the "unit" row does with 1. The names are also
// compared in the size test, which treats "plane" and "quad" apart.
const Shape kShapes[] = {
    {"cylinder", [] { return MeshShapes::cylinder(24); }, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {"banded cylinder",
     [] { return MeshShapes::cylinder(16, 4); },
     {-0.5f, -1, -0.5f},
     {0.5f, 1, 0.5f}},
    {"unit cylinder",
     [] { return MeshShapes::cylinder(32, 2, 1.0f); },
     {-0.5f, -0.5f, -0.5f},
     {0.5f, 0.5f, 0.5f}},
    {"capsule", [] { return MeshShapes::capsule(16, 8); }, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {"sphere", [] { return MeshShapes::sphere(20, 10); }, glm::vec3(-0.5f), glm::vec3(0.5f)},
    {"box", [] { return MeshShapes::box(); }, glm::vec3(-0.5f), glm::vec3(0.5f)},
    {"cone", [] { return MeshShapes::cone(16); }, glm::vec3(-0.5f), glm::vec3(0.5f)},
    {"plane", [] { return MeshShapes::plane(); }, {-5, 0, -5}, {5, 0, 5}},
    {"quad", [] { return MeshShapes::quad(); }, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
};
}  // namespace

// A triangle wound against its normals is culled as a back face: a pipe with a missing side or
// cap. Every triangle must turn (by the right-hand rule) towards the normals of its corners.
TEST(MeshShapes, EveryTriangleFacesTheWayItsNormalsPoint) {
    for (const Shape& shape : kShapes) {
        MeshData m = shape.make();
        ASSERT_FALSE(m.indices.empty()) << shape.name;
        // Whole triangles only, which is also what keeps t + 2 inside the list in the loop below.
        ASSERT_EQ(m.indices.size() % 3, 0u) << shape.name;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            // at() throws on an index past the vertices, so a bad index fails the test and does
            // not read stray memory.
            const auto& a = m.vertices.at(m.indices[t]);
            const auto& b = m.vertices.at(m.indices[t + 1]);
            const auto& c = m.vertices.at(m.indices[t + 2]);
            // The cross product of two edges points the way the triangle turns, and its length is
            // twice the triangle's area.
            glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle without area faces nowhere, and its dot product below would say nothing.
            // Points that fall together, as at the pole of a sphere, would show up here.
            ASSERT_GT(glm::length(face), 1e-7f) << shape.name << ": degenerate triangle " << t / 3;
            // On a curved surface the three corner normals differ, so their sum stands for the
            // direction of the whole triangle.
            glm::vec3 normals = a.normal + b.normal + c.normal;
            EXPECT_GT(glm::dot(face, normals), 0.0f)
                << shape.name << ": triangle " << t / 3 << " faces inwards";
        }
        for (const auto& v : m.vertices)
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << shape.name;
    }
}

TEST(MeshShapes, ShapesHaveTheSizesOfTheCollidersOfTheSameName) {
    for (const Shape& shape : kShapes) {
        MeshData m = shape.make();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(m.boundsMin()[i], shape.boundsMin[i], 1e-4f) << shape.name << " axis " << i;
            EXPECT_NEAR(m.boundsMax()[i], shape.boundsMax[i], 1e-4f) << shape.name << " axis " << i;
        }
        // Outward normals: the normal at a point leans away from the shape's centre.
        glm::vec3 centre = m.boundsCentre();
        // Flat shapes are left out: their normals are at right angles to every offset from the
        // centre, so the product is 0 whichever way they point.
        if (std::string(shape.name) == "plane" || std::string(shape.name) == "quad")
            continue;
        // The small negative bound leaves room for rounding.
        for (const auto& v : m.vertices)
            EXPECT_GE(glm::dot(v.normal, v.position - centre), -1e-4f) << shape.name;
    }
}

// The serial tells mesh objects apart, not their contents: two boxes with the same vertices still
// get different ones, and neither is 0.
TEST(MeshShapes, EachMeshHasASerialOfItsOwn) {
    MeshData a = MeshShapes::box(), b = MeshShapes::box();
    EXPECT_NE(a.serial(), 0u);
    EXPECT_NE(a.serial(), b.serial());
}

// Reads meshes from the test fixtures. The asset root and the mesh library are shared by the whole
// process, so both are put back afterwards.
class MeshFiles : public ::testing::Test {
protected:
    void SetUp() override {
        px::AssetLibrary::setSourceRoot(PX_TEST_SOURCE_DIR "/tests/platform/render/fixtures");
        // Loaded meshes are kept by name, so without this a mesh read from another root could be
        // handed out under the same name.
        px::MeshLibrary::clear();
    }
    void TearDown() override {
        // Tests that run later in this process need the game's own assets, and must not be given a
        // mesh kept from the fixtures.
        px::AssetLibrary::setSourceRoot(PX_ASSET_DIR);
        px::MeshLibrary::clear();
    }
};

TEST_F(MeshFiles, AnAuthoredModelKeepsItsSubmeshesAndGetsNormalsFacingItsFront) {
    auto mesh = px::MeshLibrary::load("meshes/two_parts");
    ASSERT_EQ(mesh->submeshes.size(), 2u);
    // Two triangles with one submesh each: the first uses indices 0 to 2, the second starts at 3.
    EXPECT_EQ(mesh->submeshes[1].firstIndex, 3u);
    EXPECT_EQ(mesh->submeshes[1].indexCount, 3u);
    // (0,1,0) - (0,0,0) crossed with (1,1,0) - (0,0,0) points down -Z.
    for (const auto& v : mesh->vertices)
        EXPECT_NEAR(v.normal.z, -1.0f, 1e-5f);
    // Read once, shared after.
    EXPECT_EQ(px::MeshLibrary::load("meshes/two_parts"), mesh);
}

// Each file breaks one rule. The message names the file, then the place as a path into the JSON:
// /triangles/2 is the third index, and 3 is too high there because three vertices are numbered 0
// to 2. A syntax error has no such path and gives line and column.
TEST_F(MeshFiles, BadMeshFilesFailWithOneMessageNamingTheFileAndThePlace) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"index_past_end",
         "meshes/index_past_end.json: /triangles/2: index 3 is past the last vertex (3 vertices)"},
        {"half_triangle",
         "meshes/half_triangle.json: /triangles: expected whole triangles (a multiple of 3 "
         "indices), got 2"},
        {"not_a_number",
         "meshes/not_a_number.json: /vertices/1/1: expected a number, got a string"},
        {"too_few_normals",
         "meshes/too_few_normals.json: /normals: expected one normal per vertex (3), got 1"},
        {"unknown_shape", "meshes/unknown_shape.json: /shape: unknown shape \"teapot\""},
        {"too_many_segments",
         "meshes/too_many_segments.json: /segments: expected a whole number from 3 to 256, got "
         "100000"},
        {"unknown_field", "meshes/unknown_field.json: /colour: unknown field \"colour\""},
        {"zero_length",
         "meshes/zero_length.json: /length: expected a length above 0 and at most 1000"},
        {"length_of_a_box", "meshes/length_of_a_box.json: /length: only a cylinder has a length"},
        {"both_lists", "meshes/both_lists.json: /: expected either \"triangles\" or \"submeshes\""},
        {"broken_syntax", "meshes/broken_syntax.json:2:1: syntax error"},
        {"no_such_mesh", "meshes/no_such_mesh.json: no such mesh"},
    };
    for (const Case& c : cases) {
        try {
            px::MeshLibrary::load(std::string("meshes/") + c.name);
            // Reached only when nothing was thrown. The loop goes on, so one run reports every
            // file that wrongly loads.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const px::DataError& e) {
            // Only the start of the message is compared, so the parser may add its own details
            // after "syntax error".
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message)
                << e.what();
        }
        // The tolerant form gives nothing (and logs), never a half-read mesh.
        EXPECT_EQ(px::MeshLibrary::tryLoad(std::string("meshes/") + c.name), nullptr) << c.name;
    }
}

// Walks the real asset folder, so a new mesh is covered without touching this test. Each entry's
// name without its extension is taken as a mesh name, so anything else put in that folder fails
// here.
TEST(MeshAssets, EveryMeshOfTheGameLoads) {
    px::MeshLibrary::clear();
    int count = 0;
    for (auto& entry : std::filesystem::directory_iterator(PX_ASSET_DIR "/meshes")) {
        std::string name = "meshes/" + entry.path().stem().string();
        EXPECT_NO_THROW(px::MeshLibrary::load(name)) << name;
        ++count;
    }
    // With an empty folder the loop would check nothing and still pass.
    EXPECT_GT(count, 0);
    // The built-in names the scene data uses.
    for (const char* name : {"cylinder", "capsule", "sphere", "box", "cone", "plane", "quad"})
        EXPECT_NE(px::MeshLibrary::tryLoad(std::string("meshes/") + name), nullptr) << name;
}
