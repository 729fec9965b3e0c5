// Any bytes as a replay file: it is refused with a message or played, frame by frame.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzAssetRoot.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzAssetRoot root;
    const std::string path = root.file("replay.txt").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    px::World world;
    std::string error;
    if (world.system<px::Input>()->startReplay(path, error))
        for (int frame = 0; frame < 64; ++frame)
            world.frame(1.0f / 60.0f);
    return 0;
}
