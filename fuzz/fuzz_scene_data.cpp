// Any bytes as a scene file: reading and building it gives the scene or a DataError, nothing else.
#include <cstddef>
#include <cstdint>

#include "FuzzAssetRoot.h"
#include "platform/data/DataError.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/SceneSpec.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzAssetRoot root;
    static px::World world;
    root.write("scenes/Fuzz", data, size);
    try {
        px::SceneSpecReader reader;
        px::ObjectSpec spec = reader.readScene("Fuzz");
        for (px::Object* made : px::SceneBuilder(world).buildScene(spec))
            world.deletePrototype(made);
    } catch (const px::DataError&) {
        // The answer to bad data; anything else escaping is a fault and ends the run.
    }
    return 0;
}
