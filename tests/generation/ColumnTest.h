#pragma once
// A column built from a collection made in code: groups of jumper templates, each a jumper with
// its yellow plate and a fixture level track on top, named with their markers.
#include <string>
#include <vector>

#include "GenerationTest.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassJumpersGenerator.h"
#include "generation/ClassTrackCollection.h"
#include "generation/ClassTrackRotator.h"
#include "generation/ClassTrubaJumper.h"
#include "platform/ui/WorldText.h"

class ColumnTest : public GenerationTest {
protected:
    // The collection's root stays inactive while it is filled, so it wakes up on a full tree.
    ClassTrackCollection* makeCollection(const std::vector<std::vector<std::string>>& groups) {
        px::Object* root = world.createObject("Levels");
        root->setActive(false);
        int groupNumber = 0;
        for (const auto& names : groups) {
            px::Object* group = world.createObject("house" + std::to_string(++groupNumber), root);
            for (const std::string& name : names)
                makeTemplate(name, group);
        }
        collection = root->addBehaviour<ClassTrackCollection>();
        root->setActive(true);
        return collection;
    }
    // Groups of the given sizes, every template at angle 0.
    ClassTrackCollection* makeCollection(const std::vector<int>& sizes) {
        std::vector<std::vector<std::string>> groups;
        for (int size : sizes) {
            auto& names = groups.emplace_back();
            for (int i = 0; i < size; ++i)
                names.push_back("level" + std::to_string(i) + "_000");
        }
        return makeCollection(groups);
    }
    px::Object* makeTemplate(const std::string& name, px::Object* group) {
        px::Object* jumper = world.createObject(name, group);
        jumper->setActive(false);
        px::Object* plate = world.createObject("yelow", jumper);
        plate->setLocalScale({2.0f, 0.5f, 2.0f});
        plate->setLocalPosition({0.0f, 0.25f, 0.0f});
        auto* behaviour = jumper->addBehaviour<ClassTrubaJumper>();
        px::Object* label = world.createObject("TextHeight", jumper);
        behaviour->textHeight = label->addBehaviour<px::WorldText>();
        px::Object* railing = world.createObject("Perila", jumper);
        railing->setLocalScale({1.0f, 0.5f, 1.0f});
        behaviour->perila = railing;
        px::Object* track = world.cloneTemplate("templates/levels/base", jumper);
        track->setLocalPosition({0.0f, 0.5f, 0.0f});
        return jumper;
    }
    // The generator and the column over one collection of the given groups of names.
    void makeColumn(const std::vector<std::vector<std::string>>& groups) {
        makeCollection(groups);
        px::Object* g = world.createObject("Generator");
        rotator = g->addBehaviour<ClassTrackRotator>();
        generator = g->addBehaviour<ClassJumpersGenerator>();
        generator->trackRotator = rotator;
        generator->trackCollection = collection;
        column = world.createObject("Column")->addBehaviour<ClassComplexManager>();
        column->jumpersGenerator = generator;
    }
    void start(int level = 0) {
        column->activateFirstTrack(level, 1);
        column->createSecondTrack();
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            world.frame(px::World::kFixedStep);
    }

    ClassTrackCollection* collection = nullptr;
    ClassTrackRotator* rotator = nullptr;
    ClassJumpersGenerator* generator = nullptr;
    ClassComplexManager* column = nullptr;
};
