#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

// How much look the device can afford, worked out once per run: STANDART draws everything,
// MEDIUM clears the background cubes now and then, LOW plays a lighter look (the first ten
// levels in the skin of level 41, no background cubes, a blob shadow). A behaviour of this class
// rates the device again when it is created.
class ClassDeviceRating : public px::Behaviour {
    PX_BEHAVIOUR(ClassDeviceRating, px::Behaviour)
public:
    static const std::string STANDART;
    static const std::string MEDIUM;
    static const std::string LOW;
    static std::string Rating;
    static bool IsDone;
    static constexpr int kStandartSamples = 4;  // multisampling of the STANDART look

    // Rates this device: from the command line's --quality when given, else from the GL
    // renderer of the open window and the processor count.
    static void SetRating();
    // A phone's rating from its graphics memory and its processor count.
    static std::string RatingFor(int graphicsMemoryMb, int processorCount);
    // A desktop's: a software renderer, or three processors or fewer, is LOW.
    static std::string RatingForDesktop(const std::string& glRenderer, int processorCount);
    static bool IsSoftwareRenderer(const std::string& glRenderer);
    // The quality level the platform draws at: 1 with a gigabyte of memory or more, else 0.
    static int QualityLevelFor(int systemMemoryMb);

    void awake() override;
};
