// px_synth: renders sound and music recipes (JSON) into 16-bit WAV clips at build time.
//   px_synth RECIPE.json OUT.wav     render one recipe
//   px_synth --inspect FILE.wav...   print level, DC, seam and spectrum figures per clip
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "synth/ClipReport.h"
#include "synth/RecipeError.h"
#include "synth/RecipeParser.h"
#include "synth/Renderer.h"
#include "synth/WavFile.h"

namespace {

int render(const std::filesystem::path& recipePath, const std::filesystem::path& outPath) {
    try {
        const px::synth::Recipe recipe = px::synth::RecipeParser::parseFile(recipePath);
        // Rendering finishes before write is entered, so a recipe that fails to parse or render
        // leaves the output path untouched.
        px::synth::WavFile::write(outPath, px::synth::Renderer::render(recipe));
        return 0;
    } catch (const px::synth::RecipeError& error) {
        std::fprintf(stderr, "px_synth: %s\n", error.what());
    } catch (const std::exception& error) {
        // Other errors may not say which recipe was being built, so its path goes in front.
        std::fprintf(stderr, "px_synth: %s: %s\n", recipePath.string().c_str(), error.what());
    }
    return 1;
}

int inspect(int count, char** files) {
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        // The try sits inside the loop, so one unreadable clip is reported and counted while the
        // rest are still inspected.
        try {
            const auto report = px::synth::ClipReport::of(px::synth::WavFile::read(files[i]));
            std::printf("%-28s %s\n", std::filesystem::path(files[i]).stem().string().c_str(),
                        report.describe().c_str());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "px_synth: %s\n", error.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Tested first because --inspect with a single file also has an argc of 3 and would otherwise
    // be taken as a recipe and an output path.
    if (argc >= 3 && std::string_view(argv[1]) == "--inspect")
        return inspect(argc - 2, argv + 2);
    if (argc == 3)
        return render(argv[1], argv[2]);
    std::fprintf(stderr,
                 "usage: px_synth RECIPE.json OUT.wav\n"
                 "       px_synth --inspect FILE.wav...\n");
    // Status 2 marks wrong usage, apart from the 1 returned when a recipe or clip fails.
    return 2;
}
