#pragma once

// What beating or touching the track's elements is worth in points. The dangerous pipe and item
// kinds carry their value; the runner scores by height alone, so nothing adds these up yet.
class ClassScoresValue {
public:
    static constexpr int BEAT_RED_TUBE = 20;
    static constexpr int BEAT_LAZER_TUBE = 40;
    static constexpr int BEAT_FIRE_TUBE = 50;
    static constexpr int BEAT_PILA_FISHKA = 40;
    static constexpr int BEAT_BOMB_FISHKA = 20;
    static constexpr int BEAT_POTOLOK_FISHKA = 20;
    static constexpr int BEAT_STAR_FISHKA = 50;
    static constexpr int TOUCH_RED_TUBE = -50;
    static constexpr int TOUCH_FIRE_FISHKA = -50;
    static constexpr int JUMP_FROM_BETON_TUBE_UP = -30;
    static constexpr int JUMP_FROM_BETON_TUBE_DOWN = -30;
};
