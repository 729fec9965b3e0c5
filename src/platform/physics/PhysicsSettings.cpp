/*
 * Turns the physics settings JSON into a PhysicsSettings value, testing the data before it is
 * converted. read works from the outside in: the document's shape, its keys, gravity, the layer
 * names, then the ignored pairs. Whatever does not fit goes through fail and leaves as a
 * DataError, so no half-read settings are returned. loadOrDefaults catches that error so a world
 * can still be made, while the checker registered during static initialisation lets it pass to its
 * caller.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFiles.h"
#include "platform/scene/Log.h"

namespace px {
namespace {

// An empty place means the root of the document and is shown as "/". Because it never returns,
// layerValue can end on a call to it without a return value.
[[noreturn]] void fail(const std::string& file, const std::string& at, const std::string& what) {
    throw DataError(file + ": " + (at.empty() ? "/" : at) + ": " + what);
}

// A layer written as its number or its name.
int layerValue(const Json& v, const LayerMatrix& layers, const std::string& file,
               const std::string& at) {
    if (v.is_number_integer()) {
        // Checked before the conversion: 4294967296 must not wrap round to layer 0.
        if (!JsonFiles::fitsInt(v) || !LayerMatrix::valid(v.get<int>()))
            fail(file, at, "expected a layer from 0 to 31");
        return v.get<int>();
    }
    if (v.is_string()) {
        // The lookup sees the table as it is filled at this moment, which is why the names have to
        // be read before the pairs.
        int layer = layers.layerOf(v.get<std::string>());
        if (layer < 0)
            fail(file, at, "no layer is named \"" + v.get<std::string>() + "\"");
        return layer;
    }
    fail(file, at, "expected a layer number or name, got " + JsonFiles::describe(v));
}

// The place in the list is the layer's number: ["A", "B"] names layers 0 and 1. Layers past the
// end of the list keep the names they had.
void readLayers(const Json& list, LayerMatrix& layers, const std::string& file) {
    if (!list.is_array() || list.size() > size_t(LayerMatrix::kLayers))
        fail(file, "/layers", "expected a list of at most 32 layer names");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "/layers/" + std::to_string(i);
        if (!list[i].is_string())
            fail(file, at, "expected a string");
        std::string name = list[i].get<std::string>();
        // Empty names may repeat. Any other name must not belong to another layer: in ["", "",
        // "A", "A"] the last entry fails, since "A" is found at layer 2 and not 3.
        if (!name.empty() && layers.layerOf(name) >= 0 && layers.layerOf(name) != int(i))
            fail(file, at, "the name \"" + name + "\" is given to two layers");
        layers.setName(int(i), name);
    }
}

void readIgnore(const Json& list, LayerMatrix& layers, const std::string& file) {
    if (!list.is_array())
        fail(file, "/ignore", "expected a list of pairs of layers");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "/ignore/" + std::to_string(i);
        const Json& pair = list[i];
        if (!pair.is_array() || pair.size() != 2)
            fail(file, at, "expected a pair of layers");
        // Each end is resolved on its own, so a pair may mix the two forms, as in [3, "A"].
        layers.setIgnore(layerValue(pair[0], layers, file, at + "/0"),
                         layerValue(pair[1], layers, file, at + "/1"), true);
    }
}

glm::vec3 readVector(const Json& v, const std::string& file, const std::string& at) {
    if (!v.is_array() || v.size() != 3)
        fail(file, at, "expected a list of 3 numbers");
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        if (!v[size_t(i)].is_number())
            fail(file, at + "/" + std::to_string(i), "expected a number");
        // A valid JSON number can still be too large for a float, such as 1e39, so the range is
        // tested before the conversion.
        if (!JsonFiles::fitsFloat(v[size_t(i)]))
            fail(file, at + "/" + std::to_string(i), "expected a number within a float's range");
        out[i] = v[size_t(i)].get<float>();
    }
    return out;
}

// The constant exists only so that its initialiser runs and registers the checker. The checker
// drops the settings that read returns: what counts is whether it throws.
[[maybe_unused]] const bool gChecker = [] {
    AssetLibrary::addChecker("settings", [](const std::string& name) {
        if (name != PhysicsSettings::kResource)
            throw DataError(name + ".json: no loader reads this settings file");
        PhysicsSettings::read(name);
    });
    return true;
}();

}  // namespace

PhysicsSettings PhysicsSettings::read(const std::string& resource) {
    const std::string file = resource + ".json";
    const Json& doc = JsonFiles::load(resource);
    if (!doc.is_object())
        fail(file, "", "expected an object");
    // A misspelt key stops the read; otherwise the setting it was meant for would silently keep
    // its default. "comment" is accepted but not read.
    for (auto& [key, value] : doc.items())
        if (key != "gravity" && key != "layers" && key != "ignore" && key != "comment")
            fail(file, "/" + key,
                 "unknown key \"" + key + "\" (expected gravity, layers, ignore or comment)");
    // Starts from the defaults, so a key that is absent leaves its default in place.
    PhysicsSettings settings;
    if (doc.contains("gravity"))
        settings.gravity = readVector(doc["gravity"], file, "/gravity");
    // Names first, so the pairs below may name their layers.
    if (doc.contains("layers"))
        readLayers(doc["layers"], settings.layers, file);
    if (doc.contains("ignore"))
        readIgnore(doc["ignore"], settings.layers, file);
    return settings;
}

PhysicsSettings PhysicsSettings::loadOrDefaults() {
    // Having no file is a normal case and logs nothing, unlike a file that fails to read.
    if (!AssetLibrary::exists(kResource))
        return {};
    try {
        return read(kResource);
    } catch (const DataError& e) {
        logError("PhysicsSettings", "load", "problem", e.what(), "using", "defaults");
        return {};
    }
}

}  // namespace px
