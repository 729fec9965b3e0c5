#pragma once

// The menus' switch for music. Init() applies the stored switch to the music player without
// any button, as the game does at start-up and at the start of each play scene.
class ClassButtonMusic {
public:
    static void Init();
};
