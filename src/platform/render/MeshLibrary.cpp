/*
 * Keeps one parsed copy of each mesh file and hands it out as a shared pointer. A load first looks
 * in the cache and reads the file only on a miss; the tolerant variant wraps that load, turns a
 * DataError into null and remembers which failures it has logged. Both tables use the same key.
 */
#include "platform/render/MeshLibrary.h"

#include <map>
#include <set>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/render/MeshFileReader.h"
#include "platform/scene/Log.h"

namespace px {
namespace {
// Keyed by the file, so that a test that switches asset roots never gets another root's mesh.
std::map<std::string, std::shared_ptr<const MeshData>>& cache() {
    static std::map<std::string, std::shared_ptr<const MeshData>> meshes;
    return meshes;
}

std::set<std::string>& reportedFailures() {
    static std::set<std::string> names;
    return names;
}

std::string keyOf(const std::string& resourceName) {
    return (AssetLibrary::sourceRoot() / resourceName).string();
}

// Runs during static initialisation. The checker parses the file and drops the result, so problems
// surface as exceptions and the cache stays untouched.
[[maybe_unused]] const bool gChecker = [] {
    AssetLibrary::addChecker("meshes", [](const std::string& name) { MeshFileReader::read(name); });
    return true;
}();
}  // namespace

std::shared_ptr<const MeshData> MeshLibrary::load(const std::string& resourceName) {
    std::string key = keyOf(resourceName);
    auto it = cache().find(key);
    if (it != cache().end())
        return it->second;
    if (!AssetLibrary::exists(resourceName))
        throw DataError(resourceName + ".json: no such mesh");
    // The cache is filled only after a successful read; a failed mesh is tried again on the next
    // call.
    auto mesh = std::make_shared<const MeshData>(MeshFileReader::read(resourceName));
    cache()[key] = mesh;
    return mesh;
}

std::shared_ptr<const MeshData> MeshLibrary::tryLoad(const std::string& resourceName) {
    try {
        return load(resourceName);
    } catch (const DataError& e) {
        if (reportedFailures().insert(keyOf(resourceName)).second)
            logError("MeshLibrary", "tryLoad", "name", resourceName, "problem", e.what());
        return nullptr;
    }
}

// Pointers already handed out keep their meshes alive. Failures may be logged again afterwards.
void MeshLibrary::clear() {
    cache().clear();
    reportedFailures().clear();
}

}  // namespace px
