/*
 * Shared fixture for the tower generation tests: each test gets its own world, reads fixture
 * assets and collects log lines in memory. A test asks build for a level, which clones the
 * template, applies the test's settings, then runs the generator; level stops after the clone.
 * towerOf reduces the result to plain values for comparison.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "generation/ClassCreatorTrubsRnd.h"
#include "platform/data/AssetLibrary.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassTruba.h"

// One pipe of a built tower as the tests compare it.
struct BuiltPipe {
    std::string kind;
    float y;
    float height;
    // Compares the floats exactly, with no tolerance.
    bool operator==(const BuiltPipe&) const = default;
};

// GoogleTest prints pipes through this when an assertion fails.
inline std::ostream& operator<<(std::ostream& out, const BuiltPipe& p) {
    return out << p.kind << " y=" << p.y << " h=" << p.height;
}

// A world reading the generation fixtures (tests/fixtures/generation/assets), with the log
// captured instead of printed.
class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        px::AssetLibrary::setSourceRoot(PX_TEST_SOURCE_DIR "/tests/fixtures/generation/assets");
        px::Log::setMuted(true);
        px::Log::setSink([this](px::Log::Level, std::string_view line) { log.emplace_back(line); });
        px::AppConfig::current().seed = 1;
    }
    void TearDown() override {
        // The sink captures this fixture, and log is destroyed before world, so it must be gone
        // before the members are.
        px::Log::setSink(nullptr);
        px::Log::setMuted(false);
        px::AssetLibrary::setSourceRoot(PX_ASSET_DIR);
    }

    // A clone of a fixture level, not built yet.
    ClassCreatorTrubsRnd* level(const std::string& name) {
        px::Object* track = world.cloneTemplate("templates/levels/" + name);
        return track ? track->getBehaviour<ClassCreatorTrubsRnd>() : nullptr;
    }
    // A fixture level built with some settings changed first.
    ClassCreatorTrubsRnd* build(const std::string& name,
                                const std::function<void(ClassCreatorTrubsRnd&)>& settings = {}) {
        ClassCreatorTrubsRnd* creator = level(name);
        if (!creator)
            return nullptr;
        // Settings go in before init; the default empty function would throw if called.
        if (settings)
            settings(*creator);
        creator->init();
        creator->activate(false);
        return creator;
    }

    // Bottom-up order is not checked here: pipes keep their arrCreatedTrubs order, and handles
    // that yield null are skipped, so the result can be shorter.
    static std::vector<BuiltPipe> towerOf(const ClassCreatorTrubsRnd& creator) {
        std::vector<BuiltPipe> tower;
        for (const auto& handle : creator.arrCreatedTrubs)
            if (const ClassTruba* t = handle.get())
                tower.push_back(
                    {t->className(), t->object()->localPosition().y, t->object()->localScale().y});
        return tower;
    }

    bool logHas(const std::string& fragment) const {
        for (const std::string& line : log)
            if (line.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    px::World world;
    std::vector<std::string> log;
};
