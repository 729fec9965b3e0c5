/*
 * Keeps the list of opened gamepads in step with SDL's device events. handle() does nothing until
 * start() has succeeded, and stop() closes the pads still open and can be called again, as the
 * destructor does.
 */
#include "platform/render/SdlGameControllers.h"

#include <algorithm>

#include "platform/scene/Log.h"

namespace px {

SdlGameControllers::~SdlGameControllers() {
    stop();
}

void SdlGameControllers::start() {
    if (started_)
        return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logInfo("SdlGameControllers", "start", "gamepads", "off", "reason", SDL_GetError());
        return;
    }
    started_ = true;
}

void SdlGameControllers::handle(const SDL_Event& event) {
    if (!started_)
        return;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            open_.push_back(pad);
            logInfo("SdlGameControllers", "open", "pad", SDL_GameControllerName(pad));
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Here `which` is an instance id, whereas the added event above carries a device index, so
        // the two need different calls.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which);
        auto it = std::find(open_.begin(), open_.end(), pad);
        // A pad that could not be opened was never stored, so its removal closes nothing.
        if (it != open_.end()) {
            SDL_GameControllerClose(pad);
            open_.erase(it);
        }
    }
}

void SdlGameControllers::stop() {
    for (SDL_GameController* pad : open_)
        SDL_GameControllerClose(pad);
    open_.clear();
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

}  // namespace px
