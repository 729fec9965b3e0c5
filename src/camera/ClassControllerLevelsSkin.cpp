/*
 * Picks a colour mood for a level and blends the scene into it over time. createSkin turns the
 * level into a look-up level, finds the matching range among the child objects, resolves its skin
 * name to one of the authored skins and starts the blend routine. The routine reads the scene's
 * present look once, then writes mixed fog, sky, ambient and light values at timed steps. One
 * blend runs at a time, and its end also decides whether the background cubes are removed.
 */
#include "camera/ClassControllerLevelsSkin.h"

#include <glm/common.hpp>

#include "camera/ClassCubFonController.h"
#include "camera/ClassLightController.h"
#include "core/ClassDeviceRating.h"
#include "core/ClassFlags.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"

namespace {
// The run report tells which level's mood the scene was last dressed in.
[[maybe_unused]] const bool gReportSection = [] {
    // Registered during static initialisation; the constant exists only to run this. The section
    // is left out when there is no world or no skin controller in it.
    px::Report::addSection("skin", [](px::ReportValue& report) {
        px::World* world = px::World::current();
        const ClassControllerLevelsSkin* skins =
            world ? world->findFirst<ClassControllerLevelsSkin>() : nullptr;
        if (!skins)
            return;
        px::ReportValue& section = report["skin"];
        section["numLevel"] = skins->numLevel;
        section["name"] = skins->targetSkin().name;
    });
    return true;
}();
}  // namespace

PX_REGISTER(ClassControllerLevelsSkin) {
    PX_FIELD(duration);
    PX_FIELD(smoothness);
    PX_FIELD(black);
    PX_FIELD(wite);
    PX_FIELD(green);
    PX_FIELD(yelow);
    PX_FIELD(blue);
    PX_FIELD(red);
    PX_FIELD(purple);
    PX_FIELD(realBlack);
    PX_FIELD(curIndSkin);
    PX_FIELD(numLevel);
}

namespace {
const std::string kBonusMarker = "БОНУС";
// The wall of cubes goes when the last level's mood is in: the hundredth, number 99 (levels count
// from 0).
constexpr int kLastLevel = ClassFlags::CountLevels - 1;
}  // namespace

int ClassControllerLevelsSkin::lookUpLevel(int numLevel, const std::string& rating) {
    // The rating changes the look alone: level 5 on a LOW device is looked up as 41, while level
    // 10 stays 10 on every device.
    if (numLevel >= 0 && numLevel <= 9 && rating == ClassDeviceRating::LOW)
        return kLowLookLevel;
    return numLevel;
}

int ClassControllerLevelsSkin::firstLevelOfRange(const std::string& childName) {
    if (childName.size() < 3)
        return 0;
    int value = 0;
    for (int i = 0; i < 3; ++i) {
        const char c = childName[size_t(i)];
        if (c < '0' || c > '9')
            return 0;
        // Builds the number digit by digit: "041" goes 0, 4, 41. One non-digit among the three
        // makes the whole result 0, which places that child at the start of the table.
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string ClassControllerLevelsSkin::skinNameForLevel(int level) const {
    const px::Object* chosen = nullptr;
    // The walk does not stop at the first match, so the last fitting child wins and the children
    // must stand in ascending order. With ranges 000, 041 and 060, level 50 takes 041.
    for (const px::Object* child : object()->children())
        if (firstLevelOfRange(child->name()) <= level)
            chosen = child;
    // Three digits and a separator take four characters, so a name of that length or less holds no
    // skin name.
    if (!chosen || chosen->name().size() <= 4)
        return {};
    return chosen->name().substr(4);
}

const StructLevelsSkin& ClassControllerLevelsSkin::skinByName(const std::string& name) const {
    for (const StructLevelsSkin* skin :
         {&black, &wite, &green, &yelow, &blue, &red, &purple, &realBlack})
        if (skin->name == name)
            return *skin;
    return red;
}

void ClassControllerLevelsSkin::createSkin(int level, const std::string& nameLevel) {
    // Keeps the real level, not the configured or low-device look-up, because the end of the blend
    // tests it against the last level.
    numLevel = level;
    const int shown =
        px::AppConfig::current().skinLevel >= 0 ? px::AppConfig::current().skinLevel : level;
    const int lookUp = lookUpLevel(shown, ClassDeviceRating::Rating);
    const StructLevelsSkin* skin = &red;
    // A bonus level skips the range table: it keeps the red skin set above and blends in half the
    // usual time.
    if (nameLevel.find(kBonusMarker) != std::string::npos) {
        duration = kBonusDuration;
    } else {
        duration = kDuration;
        const std::string name = skinNameForLevel(lookUp);
        if (name.empty())
            px::logWarning("ClassControllerLevelsSkin", "createSkin", "noRangeFor", lookUp);
        skin = &skinByName(name);
    }
    px::logInfo("ClassControllerLevelsSkin", "createSkin", "numLevel", level, "skin", skin->name);
    target_ = *skin;
    // A new mood replaces the one still blending: it starts from where the scene is now.
    if (blendRoutine_)
        stopRoutine(blendRoutine_);
    blendRoutine_ = startRoutine(blend(target_));
}

// The skin is taken by value because the routine outlives the call and target_ may be overwritten
// while it waits.
px::Routine ClassControllerLevelsSkin::blend(StructLevelsSkin skin) {
    blending_ = true;
    // A step of no time or a blend of no length would never reach the end: at least one step.
    const float wait = smoothness > 0.0f ? smoothness : 0.02f;
    const double step = duration > 0.0f ? double(wait) / double(duration) : 1.0;
    // Handles, not pointers: the scene may lose its settings, camera or light mid-blend.
    const px::Handle<px::RenderSettings> settingsRef = px::RenderSettings::active(world());
    const px::Handle<px::Camera> cameraRef = px::Camera::main(world());
    // The starting look is read once, so the mixes below run evenly from fixed ends. Where a
    // source is absent, the target value stands in and that mix stays constant.
    const px::RenderSettings* first = settingsRef.get();
    const glm::vec2 fogDist = first ? glm::vec2(first->fogStart, first->fogEnd) : skin.fogDist;
    const glm::vec4 fogColor = first ? first->fogColor : skin.fogColor;
    const glm::vec4 ambient = first ? first->ambientColor : skin.environmentColor;
    const glm::vec4 sky = cameraRef ? cameraRef->backgroundColor : skin.backgroundColor;
    // Counted in whole steps, with a margin for rounding, so that 0.02 s in 3 s makes 150 steps
    // and not 151.
    for (int i = 0; double(i) * step < 1.0 - 1e-6; ++i) {
        const float progress = float(double(i) * step);
        if (px::RenderSettings* settings = settingsRef.get()) {
            settings->fogStart = glm::mix(fogDist.x, skin.fogDist.x, progress);
            settings->fogEnd = glm::mix(fogDist.y, skin.fogDist.y, progress);
            settings->fogColor = glm::mix(fogColor, skin.fogColor, progress);
            settings->ambientColor = glm::mix(ambient, skin.environmentColor, progress);
            // These cannot be mixed gradually, so they take the new skin's values from the first
            // step on.
            settings->fog = skin.isFog;
            settings->fogMode = skin.fogMode;
            settings->fogDensity = skin.fogDensity;
        }
        if (px::Camera* camera = cameraRef.get()) {
            camera->backgroundColor = glm::mix(sky, skin.backgroundColor, progress);
            // A gradient sky glows in the fog's colour at the bottom (its strength stays).
            const float strength = camera->skyHorizonColor.a;
            camera->skyHorizonColor = glm::vec4(
                glm::mix(glm::vec3(fogColor), glm::vec3(skin.fogColor), progress), strength);
        }
        // Looked up afresh on each step, as the light controller may come or go during a wait. The
        // intensity mixes from its present value, so the changes compound and it nears its target
        // sooner than the colours do.
        if (ClassLightController* lights = ClassLightController::LightController)
            if (px::Light* light = lights->light())
                light->intensity = glm::mix(light->intensity, skin.lightIntensity, progress);
        co_await px::waitSeconds(wait);
    }
    // Reached only when the blend runs to its end. A replaced blend is stopped while waiting, so
    // it neither clears the new routine's id nor removes the cubes.
    blending_ = false;
    blendRoutine_ = 0;
    if (numLevel == kLastLevel)
        if (ClassCubFonController* cubes = ClassCubFonController::GetI())
            cubes->removeAll();
}
