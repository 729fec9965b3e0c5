#pragma once
// The description of an object tree read from scene data, with templates merged in. Every
// value remembers the file and JSON location it came from, and the "scope" (the file's top
// object) that the references written next to it start from.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/JsonFiles.h"

namespace px {

struct SourceLoc {
    std::string file;     // "templates/hero.json"
    std::string pointer;  // "/children/0/behaviours/1/speed"
    std::string where() const { return file + ": " + (pointer.empty() ? "/" : pointer); }
    SourceLoc at(const std::string& key) const { return {file, pointer + "/" + key}; }
    SourceLoc at(size_t index) const { return {file, pointer + "/" + std::to_string(index)}; }
};

struct ValueSpec {
    const Json* value = nullptr;
    SourceLoc loc;
    int scope = 0;
};

struct BehaviourSpec {
    std::string type;
    SourceLoc loc;
    std::vector<std::pair<std::string, ValueSpec>> fields;
};

struct ObjectSpec {
    SourceLoc loc;
    std::string name;
    std::optional<ValueSpec> tag, layer, active, position, rotation, scale;
    std::vector<BehaviourSpec> behaviours;
    std::vector<ObjectSpec> children;
    std::vector<int> scopesRooted;  // the files whose top object this is
    bool isSceneTop = false;        // a scene's list of roots
};

// Reads templates and scenes into specs. Throws DataError.
class SceneSpecReader {
public:
    ObjectSpec readTemplate(const std::string& name);
    ObjectSpec readScene(const std::string& name);

private:
    ObjectSpec readObject(const Json& j, const SourceLoc& loc, int scope, int depth);
    void mergeInto(ObjectSpec& base, const Json& j, const SourceLoc& loc, int scope, int depth);
    ObjectSpec readTemplateAt(const std::string& name, const SourceLoc& from, int depth);
    int newScope() { return ++lastScope_; }

    int lastScope_ = 0;
    std::vector<std::string> extendsChain_;
};

}  // namespace px
