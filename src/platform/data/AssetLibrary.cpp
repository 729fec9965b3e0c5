#include "platform/data/AssetLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/data/DataError.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/SceneSpec.h"
#include "platform/scene/AssetRoots.h"
#include "platform/scene/Log.h"

namespace px {
namespace {
std::filesystem::path& sourceRootRef() {
    static std::filesystem::path root = AssetRoots::source();
    return root;
}

// Every world reads its scene data through a library of its own.
[[maybe_unused]] const bool gInstalled = [] {
    World::setAssetProviderFactory(
        [](World& world) { return std::make_unique<AssetLibrary>(world); });
    return true;
}();

void checkTemplate(const std::string& name) {
    World& world = World::get();
    SceneSpecReader reader;
    ObjectSpec spec = reader.readTemplate(name);
    Object* made = SceneBuilder(world).buildObject(spec);
    world.deletePrototype(made);
}

void checkScene(const std::string& name) {
    World& world = World::get();
    SceneSpecReader reader;
    ObjectSpec spec = reader.readScene(name.substr(std::string("scenes/").size()));
    for (Object* root : SceneBuilder(world).buildScene(spec))
        world.deletePrototype(root);
}
}  // namespace

AssetLibrary::AssetLibrary(World& world) : world_(world) {}

AssetLibrary::~AssetLibrary() {
    for (auto& [name, prototype] : prototypes_)
        world_.deletePrototype(prototype);
}

std::filesystem::path AssetLibrary::sourceRoot() {
    return sourceRootRef();
}
std::filesystem::path AssetLibrary::generatedRoot() {
    static const std::filesystem::path root = AssetRoots::generated();
    return root;
}
void AssetLibrary::setSourceRoot(std::filesystem::path root) {
    sourceRootRef() = std::move(root);
    JsonFiles::clear();
}

std::filesystem::path AssetLibrary::fileOf(const std::string& name) {
    // A NUL would end the name early for the system, so the file found would not be the name.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/' ||
        name.find('\0') != std::string::npos)
        return {};
    // A name may be anything scene data holds (longer than a file name may be, say): the system's
    // refusal means there is no such asset.
    std::error_code refused;
    std::filesystem::path json = sourceRoot() / (name + ".json");
    if (std::filesystem::is_regular_file(json, refused))
        return json;
    std::filesystem::path wav = generatedRoot() / (name + ".wav");
    if (std::filesystem::is_regular_file(wav, refused))
        return wav;
    return {};
}

bool AssetLibrary::exists(const std::string& name) {
    return !fileOf(name).empty();
}

Object* AssetLibrary::buildTemplate(const std::string& name) {
    auto it = prototypes_.find(name);
    if (it != prototypes_.end())
        return it->second;
    SceneSpecReader reader;
    ObjectSpec spec = reader.readTemplate(name);
    Object* prototype = SceneBuilder(world_).buildObject(spec);
    prototypes_[name] = prototype;
    return prototype;
}

Object* AssetLibrary::templatePrototype(World&, const std::string& name) {
    try {
        return buildTemplate(name);
    } catch (const DataError& e) {
        logError("AssetLibrary", "templatePrototype", "name", name, "problem", e.what());
        return nullptr;
    }
}

std::vector<Object*> AssetLibrary::sceneRoots(World&, const std::string& name) {
    std::vector<Object*> roots;
    {
        SceneSpecReader reader;
        ObjectSpec spec = reader.readScene(name);
        roots = SceneBuilder(world_).buildScene(spec);
    }
    // Built: the parsed files the reading kept (several times their text in memory, a few MB for
    // a level) are let go. Templates first cloned later read theirs again, once each.
    JsonFiles::clear();
    return roots;
}

std::map<std::string, AssetLibrary::Checker>& AssetLibrary::checkers() {
    static std::map<std::string, Checker> map = {
        {"templates", &checkTemplate},
        {"scenes", &checkScene},
    };
    return map;
}

void AssetLibrary::addChecker(const std::string& folder, Checker checker) {
    checkers()[folder] = std::move(checker);
}

std::vector<std::string> AssetLibrary::validateAll() {
    return validateUnder("");
}

std::vector<std::string> AssetLibrary::validateFolder(const std::string& folder) {
    std::error_code missing;
    if (!std::filesystem::is_directory(sourceRoot() / folder, missing))
        return {};
    return validateUnder(folder);
}

std::vector<std::string> AssetLibrary::validateUnder(const std::string& folder) {
    std::vector<std::string> problems;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const std::filesystem::path top = sourceRoot() / folder;
    for (std::filesystem::recursive_directory_iterator it(top, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    if (error)
        problems.push_back(top.string() + ": cannot list the assets: " + error.message());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string rel = std::filesystem::relative(file, sourceRoot(), error).generic_string();
        std::string name = rel.substr(0, rel.size() - 5);
        std::string owner = name.substr(0, name.find('/'));
        // A checker given for one file (a settings file read by its own module) comes before
        // the checker of its folder.
        auto it = checkers().find(name);
        if (it == checkers().end())
            it = checkers().find(owner);
        if (it == checkers().end()) {
            problems.push_back(rel + ": no loader reads the folder \"" + owner + "\"");
            continue;
        }
        try {
            it->second(name);
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace px
