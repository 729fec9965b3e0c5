/*
 * Both press operations lead to choose, which takes the index of the mode in arrModeGame: 0 for
 * the runner, 1 for the levels.
 */
#include "core/ClassStartPlayGame.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassStartPlayGame) {
    PX_FIELD(arrModeGame);
    PX_FIELD(hero);
    PX_FIELD(canvas);
    PX_FIELD(textPress);
    PX_OP(pressRunner);
    PX_OP(pressLevels);
}

void ClassStartPlayGame::pressRunner() {
    choose(0);
}

void ClassStartPlayGame::pressLevels() {
    choose(1);
}

void ClassStartPlayGame::choose(size_t mode) {
    // A list that is too short or an empty handle skips only its own step; the others still run.
    if (mode < arrModeGame.size())
        if (px::Object* o = arrModeGame[mode].get())
            o->setActive(true);
    if (px::Object* o = hero.get())
        o->setActive(true);
    if (px::Object* o = textPress.get())
        o->setActive(true);
    if (px::Object* o = canvas.get())
        world().destroy(o);
}
