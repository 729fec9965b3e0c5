/*
 * Publishes one menu through a static pointer and turns calls on it into panel switches and scene
 * loads. The pointer is set in awake and withdrawn in onDestroy, so callers must test it for null.
 */
#include "ui/ClassLevelMenu.h"

#include <string>

#include "core/ClassFade.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

ClassLevelMenu* ClassLevelMenu::LevelMenu = nullptr;
int ClassLevelMenu::NumLevel = 1;

PX_REGISTER(ClassLevelMenu) {
    PX_FIELD(textLevel);
    PX_FIELD(panelFail);
    PX_FIELD(panelWin);
    PX_OP(showFail);
    PX_OP(showWin);
    PX_OP(clickReplay);
    PX_OP(clickNext);
}

void ClassLevelMenu::awake() {
    LevelMenu = this;
}

void ClassLevelMenu::onDestroy() {
    // Another menu may have taken the pointer in its own awake; clearing it without this test
    // would cut that one off.
    if (LevelMenu == this)
        LevelMenu = nullptr;
}

void ClassLevelMenu::showNumLevel(int n) {
    if (px::Text* text = textLevel.get())
        text->text = "Scene " + std::to_string(n);
}

void ClassLevelMenu::showFail() {
    if (px::Object* panel = panelFail.get())
        panel->setActive(true);
}

void ClassLevelMenu::showWin() {
    if (px::Object* panel = panelWin.get())
        panel->setActive(true);
}

void ClassLevelMenu::clickReplay() {
    ClassFade::ReloadScene();
}

void ClassLevelMenu::clickNext() {
    ClassFade::LoadScene("Selector", true);
}
