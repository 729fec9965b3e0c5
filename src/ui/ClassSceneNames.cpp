#include "ui/ClassSceneNames.h"

#include "core/ClassFade.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

const std::string ClassSceneNames::Menu = "Menu";
const std::string ClassSceneNames::Selector = "Selector";
const std::string ClassSceneNames::AllLevels = "AllLevels";
const std::string ClassSceneNames::Preloader = "Preloader";
const std::string ClassSceneNames::Runner = "Runner";

void ClassSceneNames::Load(const std::string& name) {
    px::World* world = px::World::current();
    if (!world)
        return;
    px::logInfo("ClassSceneNames", "Load", "name", name);
    world->setTimeScale(1.0f);
    // The fade darkens the screen, shows its clock and loads; a scene without the fade's
    // picture still changes scene at once.
    ClassFade::LoadScene(name, true);
}
