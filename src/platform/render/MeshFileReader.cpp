/*
 * Turns a JSON mesh resource into a finished MeshData, or throws a DataError that names the file
 * and the place in it. A document with "shape" goes to the shape builders; any other must list
 * vertices and triangles. A Place travels down through the readers, growing by one key or index at
 * each level, so whichever check fails can report exactly where. Indices are checked against the
 * vertex count before the normals are computed, as that step looks up vertices without checks of
 * its own.
 */
#include "platform/render/MeshFileReader.h"

#include <cmath>

#include "platform/data/DataError.h"
#include "platform/data/JsonFiles.h"
#include "platform/render/MeshShapes.h"

namespace px {
namespace {
// A place in the file being read, for messages.
struct Place {
    // A reference, not a copy: the string must outlive every Place made from it. read() keeps it
    // as a local for the whole parse.
    const std::string& file;
    std::string pointer;
    // Returns a longer Place and leaves this one as it was, so a parent can serve for all its
    // children. Index 2 under "/vertices" gives "/vertices/2".
    Place at(const std::string& key) const { return {file, pointer + "/" + key}; }
    Place at(size_t index) const { return {file, pointer + "/" + std::to_string(index)}; }
    [[noreturn]] void fail(const std::string& what) const {
        throw DataError(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
    }
    [[noreturn]] void expected(const std::string& what, const Json& got) const {
        fail("expected " + what + ", got " + JsonFiles::describe(got));
    }
};

// Fractions are refused even when whole in value: 24.0 is stored as a floating-point number, so it
// fails the first test. Both limits are themselves allowed.
int wholeNumberIn(const Json& j, const Place& place, int low, int high) {
    if (!j.is_number_integer() && !j.is_number_unsigned())
        place.expected("a whole number from " + std::to_string(low) + " to " + std::to_string(high),
                       j);
    int64_t v = j.get<int64_t>();
    if (v < low || v > high)
        place.fail("expected a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high) + ", got " + std::to_string(v));
    return int(v);
}

// A missing key gives the fallback, which is not range-checked; a key that is present must lie
// from `low` to kMaxSegments.
int optionalCount(const Json& doc, const std::string& key, const Place& place, int fallback,
                  int low) {
    if (!doc.contains(key))
        return fallback;
    return wholeNumberIn(doc[key], place.at(key), low, MeshFileReader::kMaxSegments);
}

// A cylinder's length along Y: 2 unless given, a number above 0 and at most kMaxLength.
float optionalLength(const Json& doc, const Place& place) {
    if (!doc.contains("length"))
        return 2.0f;
    const Json& v = doc["length"];
    if (!v.is_number())
        place.at("length").expected("a number", v);
    const double length = v.get<double>();
    // Written as !(length > 0.0) so that NaN, for which every comparison is false, is refused too.
    if (!(length > 0.0) || length > MeshFileReader::kMaxLength)
        place.at("length").fail("expected a length above 0 and at most " +
                                std::to_string(int(MeshFileReader::kMaxLength)));
    return float(length);
}

// Unknown fields are refused before anything is built, so a misspelt "segment" is reported instead
// of quietly leaving the default. "comment" is let through for notes.
MeshData readShape(const Json& doc, const Place& place) {
    for (auto& [key, value] : doc.items())
        if (key != "shape" && key != "segments" && key != "rings" && key != "length" &&
            key != "comment")
            place.at(key).fail("unknown field \"" + key +
                               "\" of a shape (expected shape, segments, rings, length)");
    const Json& shape = doc["shape"];
    if (!shape.is_string())
        place.at("shape").expected("a shape name", shape);
    std::string name = shape.get<std::string>();
    // Read before the shape is known, so a bad count is an error even for a box or a plane, which
    // do not use it.
    int segments = optionalCount(doc, "segments", place, 24, 3);
    // The cylinder is taken first because its rings differ, 1 by default and at least 1, where the
    // other shapes have 12 and at least 2, and because it alone may have a length.
    if (name == "cylinder")
        return MeshShapes::cylinder(segments, optionalCount(doc, "rings", place, 1, 1),
                                    optionalLength(doc, place));
    if (doc.contains("length"))
        place.at("length").fail("only a cylinder has a length");
    int rings = optionalCount(doc, "rings", place, 12, 2);
    if (name == "capsule")
        return MeshShapes::capsule(segments, rings);
    if (name == "sphere")
        return MeshShapes::sphere(segments, rings);
    if (name == "box")
        return MeshShapes::box();
    if (name == "cone")
        return MeshShapes::cone(segments);
    if (name == "plane")
        return MeshShapes::plane();
    if (name == "quad")
        return MeshShapes::quad();
    place.at("shape").fail("unknown shape \"" + name +
                           "\" (expected cylinder, capsule, sphere, box, cone, plane or quad)");
}

glm::vec3 readVector(const Json& j, const Place& place) {
    if (!j.is_array() || j.size() != 3)
        place.expected("a list of 3 numbers", j);
    glm::vec3 v(0.0f);
    for (int i = 0; i < 3; ++i) {
        if (!j[size_t(i)].is_number())
            place.at(size_t(i)).expected("a number", j[size_t(i)]);
        v[i] = j[size_t(i)].get<float>();
        // A number can be valid JSON and still not fit a float: 1e39 is above the largest float,
        // about 3.4e38, and turns infinite here.
        if (!std::isfinite(v[i]))
            place.at(size_t(i)).fail("expected a finite number");
    }
    return v;
}

std::vector<glm::vec3> readVectors(const Json& j, const Place& place) {
    if (!j.is_array())
        place.expected("a list of [x, y, z] points", j);
    // The limit is tested before any point is read, so an oversized list costs no conversion.
    // Normals pass through here too and share the limit.
    if (j.size() > MeshFileReader::kMaxVertices)
        place.fail("too many vertices (at most " + std::to_string(MeshFileReader::kMaxVertices) +
                   ")");
    std::vector<glm::vec3> out;
    for (size_t i = 0; i < j.size(); ++i)
        out.push_back(readVector(j[i], place.at(i)));
    return out;
}

// Appends one index list to the mesh and records it as one sub-mesh. Lists of 6 and then 3 indices
// give the runs {0, 6} and {6, 3}. An empty list is accepted and gives a run of length 0.
void readIndices(const Json& j, const Place& place, size_t vertexCount, MeshData& mesh) {
    if (!j.is_array())
        place.expected("a list of vertex indices", j);
    if (j.size() % 3 != 0)
        place.fail("expected whole triangles (a multiple of 3 indices), got " +
                   std::to_string(j.size()));
    uint32_t first = uint32_t(mesh.indices.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& v = j[i];
        if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
            place.at(i).expected("a vertex index", v);
        uint64_t index = v.get<uint64_t>();
        // Compared in 64 bits, before the narrowing below: 4294967296 cut to 32 bits would become
        // 0 and pass as a valid vertex.
        if (index >= vertexCount)
            place.at(i).fail("index " + std::to_string(index) + " is past the last vertex (" +
                             std::to_string(vertexCount) + " vertices)");
        mesh.indices.push_back(uint32_t(index));
    }
    mesh.submeshes.push_back({first, uint32_t(j.size())});
}

// Smooth normals: each vertex takes the area-weighted sum of its triangles' normals.
void computeNormals(MeshData& mesh) {
    std::vector<glm::vec3> sums(mesh.vertices.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // The cross product is twice the triangle's area long, so adding it unnormalised gives the
        // weighting. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), facing the side from which
        // they run counter-clockwise. Reversing the order of the corners flips the normal.
        glm::vec3 n = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                 mesh.vertices[c].position - mesh.vertices[a].position);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    // A sum is zero for a vertex no triangle uses, for one with only flat triangles, or where
    // normals cancel out. Normalising it would give NaN, so such a vertex points up.
    for (size_t i = 0; i < sums.size(); ++i)
        mesh.vertices[i].normal =
            glm::length(sums[i]) > 0 ? glm::normalize(sums[i]) : glm::vec3(0, 1, 0);
}

MeshData readModel(const Json& doc, const Place& place) {
    for (auto& [key, value] : doc.items())
        if (key != "vertices" && key != "normals" && key != "triangles" && key != "submeshes" &&
            key != "comment")
            place.at(key).fail(
                "unknown field \"" + key +
                "\" of a mesh (expected shape, or vertices, normals, triangles or submeshes)");
    if (!doc.contains("vertices"))
        place.fail("expected \"shape\" or \"vertices\"");
    std::vector<glm::vec3> positions = readVectors(doc["vertices"], place.at("vertices"));
    MeshData mesh;
    for (const glm::vec3& p : positions)
        mesh.vertices.push_back({p, glm::vec3(0, 1, 0)});

    bool hasTriangles = doc.contains("triangles"), hasSubmeshes = doc.contains("submeshes");
    // Equal flags mean both fields are there or neither is, and both cases are refused.
    if (hasTriangles == hasSubmeshes)
        place.fail("expected either \"triangles\" or \"submeshes\"");
    if (hasTriangles) {
        readIndices(doc["triangles"], place.at("triangles"), positions.size(), mesh);
    } else {
        const Json& list = doc["submeshes"];
        if (!list.is_array() || list.empty())
            place.at("submeshes").expected("a list of index lists", list);
        // Every list indexes the same shared vertices, and the order of the lists becomes the
        // order of the sub-meshes.
        for (size_t i = 0; i < list.size(); ++i)
            readIndices(list[i], place.at("submeshes").at(i), positions.size(), mesh);
    }

    if (doc.contains("normals")) {
        std::vector<glm::vec3> normals = readVectors(doc["normals"], place.at("normals"));
        if (normals.size() != positions.size())
            place.at("normals").fail("expected one normal per vertex (" +
                                     std::to_string(positions.size()) + "), got " +
                                     std::to_string(normals.size()));
        for (size_t i = 0; i < normals.size(); ++i) {
            // A zero vector has no direction and would normalise to NaN. Other lengths are
            // accepted and scaled to 1, so [0, 2, 0] is stored as (0, 1, 0).
            if (glm::length(normals[i]) <= 0)
                place.at("normals").at(i).fail("expected a normal of non-zero length");
            mesh.vertices[i].normal = glm::normalize(normals[i]);
        }
    } else {
        computeNormals(mesh);
    }
    // Comes last, since the bounds are taken from the vertices as they stand. readIndices has
    // already added a sub-mesh, so finish() adds none of its own.
    mesh.finish();
    return mesh;
}
}  // namespace

// The name is given without its extension; ".json" is added only for the messages. An empty
// pointer stands for the whole document and is printed as "/".
MeshData MeshFileReader::read(const std::string& resourceName) {
    const std::string file = resourceName + ".json";
    const Json& doc = JsonFiles::load(resourceName);
    Place top{file, ""};
    if (!doc.is_object())
        top.expected("an object", doc);
    return doc.contains("shape") ? readShape(doc, top) : readModel(doc, top);
}

}  // namespace px
