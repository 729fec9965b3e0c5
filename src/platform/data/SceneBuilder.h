#pragma once
// Internal: turns specs into prototype objects (inactive, outside the scene).
#include <map>
#include <vector>

#include "platform/data/SceneSpec.h"
#include "platform/scene/World.h"

namespace px {

class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : world_(world) {}
    // Builds the tree; throws DataError (and removes what it made) on bad data.
    Object* buildObject(const ObjectSpec& spec);
    std::vector<Object*> buildScene(const ObjectSpec& scene);

private:
    struct PendingRef {
        void* target;
        const TypeDesc* type;
        std::string path;
        SourceLoc loc;
        int scope;
    };
    Object* build(const ObjectSpec& spec, Object* parent);
    void applyObjectFields(const ObjectSpec& spec, Object* o);
    void readField(const Json& v, const TypeDesc* type, void* out, const SourceLoc& loc, int scope);
    void resolveRefs();
    Object* findPath(int scope, const std::string& path, const SourceLoc& loc);

    World& world_;
    std::map<int, Object*> scopeRoots_;
    std::vector<Object*> sceneRoots_;
    int sceneScope_ = -1;
    std::vector<PendingRef> refs_;
};

}  // namespace px
