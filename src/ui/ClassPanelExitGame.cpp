/*
 * Plays the opening clip as soon as it starts, then either asks the world to quit or plays the
 * hiding clip, as the player chooses.
 */
#include "ui/ClassPanelExitGame.h"

#include "platform/scene/World.h"

PX_REGISTER(ClassPanelExitGame) {
    PX_OP(pressExitGame);
    PX_OP(pressClose);
}

void ClassPanelExitGame::start() {
    Super::start();
    isProcess = true;
    playAnimate(nameAnimShow);
}

void ClassPanelExitGame::hide() {
    isProcess = true;
    playAnimate(nameAnimHide);
}

void ClassPanelExitGame::pressExitGame() {
    world().requestQuit();
}

void ClassPanelExitGame::pressClose() {
    hide();
}
