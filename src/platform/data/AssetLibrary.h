#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace px {

// Finds assets by resource name under assets/ (and the generated assets of the build: rendered
// sounds), reads scenes and templates, and keeps the prototypes of the templates for cloning.
class AssetLibrary : public AssetProvider {
public:
    explicit AssetLibrary(World& world);
    ~AssetLibrary() override;

    Object* templatePrototype(World& world, const std::string& name) override;
    std::vector<Object*> sceneRoots(World& world, const std::string& name) override;

    // Reads and builds a template, throwing DataError on bad data (templatePrototype logs).
    Object* buildTemplate(const std::string& name);

    // Roots of the source assets and the generated ones.
    static std::filesystem::path sourceRoot();
    static std::filesystem::path generatedRoot();
    static void setSourceRoot(std::filesystem::path root);
    // The file of a resource name: <root>/<name>.json, or a generated <name>.wav; empty if none.
    static std::filesystem::path fileOf(const std::string& name);
    static bool exists(const std::string& name);

    // A module that owns a kind of asset (clips, level settings) gives a checker for its folder.
    using Checker = std::function<void(const std::string& name)>;
    static void addChecker(const std::string& folder, Checker checker);
    // Loads every asset under assets/ with the loader of its folder; the messages of all failures.
    static std::vector<std::string> validateAll();
    // The same for the assets of one folder ("settings"); none when the folder is absent.
    static std::vector<std::string> validateFolder(const std::string& folder);

private:
    World& world_;
    std::map<std::string, Object*> prototypes_;
    static std::map<std::string, Checker>& checkers();
    static std::vector<std::string> validateUnder(const std::string& folder);
};

}  // namespace px
