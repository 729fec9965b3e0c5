#pragma once

// The menus' switch for sound effects. Init() applies the stored switch to every sound without
// any button, as the game does at start-up and at the start of each play scene.
class ClassButtonSound {
public:
    static void Init();
};
