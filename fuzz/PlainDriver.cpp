// A mutation driver for the fuzz targets where libFuzzer is not at hand (no clang): it reads the
// seed files, changes them at random and runs the target on each result until the time is up. It
// has no coverage guidance, so it finds less than libFuzzer in the same time; a fault still ends
// the run with the input written beside the other findings. Takes libFuzzer's own arguments
// (-max_total_time=S, -artifact_prefix=DIR/, -seed=N, corpus folders) so one script runs both.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" void __sanitizer_set_death_callback(void (*callback)());

namespace {
using Bytes = std::vector<uint8_t>;

std::string gArtifactPrefix = "./";
Bytes gCurrent;

void saveCurrent() {
    const std::string path = gArtifactPrefix + "crash-plain";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(gCurrent.data()), std::streamsize(gCurrent.size()));
    std::fprintf(stderr, "plain driver: the failing input is in %s\n", path.c_str());
}

// Pieces that matter to the readers: nesting, numbers at the edges of their types, keys.
const char* const kTokens[] = {"[",
                               "{",
                               "]",
                               "}",
                               "\"",
                               "1e400",
                               "-1e39",
                               "4294967296",
                               "-",
                               "0",
                               "\"extends\":",
                               "\"children\":[",
                               "\"behaviours\":[",
                               "\"type\":",
                               "\n",
                               " down ",
                               " key space up",
                               "99999999999999999999"};

void mutate(Bytes& bytes, std::mt19937_64& random) {
    const int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes; ++i) {
        const size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        switch (random() % 5) {
            case 0:
                if (at < bytes.size())
                    bytes[at] ^= uint8_t(1u << (random() % 8));
                break;
            case 1:
                bytes.insert(bytes.begin() + long(at), uint8_t(random()));
                break;
            case 2:
                if (at < bytes.size())
                    bytes.erase(
                        bytes.begin() + long(at),
                        bytes.begin() + long(std::min(bytes.size(), at + 1 + random() % 16)));
                break;
            case 3: {
                const std::string token = kTokens[random() % std::size(kTokens)];
                bytes.insert(bytes.begin() + long(at), token.begin(), token.end());
                break;
            }
            default:
                if (at < bytes.size() && bytes.size() < 65536) {
                    const size_t length = std::min(bytes.size() - at, size_t(1 + random() % 64));
                    Bytes copy(bytes.begin() + long(at), bytes.begin() + long(at + length));
                    bytes.insert(bytes.begin() + long(random() % (bytes.size() + 1)), copy.begin(),
                                 copy.end());
                }
        }
    }
}

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    uint64_t seed = 1;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-max_total_time=", 0) == 0)
            seconds = std::atof(arg.c_str() + 16);
        else if (arg.rfind("-artifact_prefix=", 0) == 0)
            gArtifactPrefix = arg.substr(17);
        else if (arg.rfind("-seed=", 0) == 0)
            seed = std::strtoull(arg.c_str() + 6, nullptr, 10);
        else if (arg[0] != '-' && std::filesystem::is_directory(arg))
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                seeds.push_back(readFile(entry.path()));
    }
    if (seeds.empty())
        seeds.emplace_back();
    __sanitizer_set_death_callback(&saveCurrent);
    std::set_terminate([] {
        saveCurrent();
        std::abort();
    });
    std::mt19937_64 random(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    uint64_t runs = 0;
    for (const Bytes& s : seeds) {
        gCurrent = s;
        LLVMFuzzerTestOneInput(gCurrent.data(), gCurrent.size());
        ++runs;
    }
    while (std::chrono::steady_clock::now() < end) {
        gCurrent = seeds[random() % seeds.size()];
        mutate(gCurrent, random);
        LLVMFuzzerTestOneInput(gCurrent.data(), gCurrent.size());
        ++runs;
    }
    std::printf("plain driver: %llu runs in %.0f s, no fault found\n", (unsigned long long)runs,
                seconds);
    return 0;
}
