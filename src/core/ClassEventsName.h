/*
 * Gives code that posts an event and code that subscribes to it one shared spelling, as string
 * constants in a class that holds no state. These are declarations: each constant needs exactly
 * one definition in a source file. The strings are built at start-up, so a static initialiser in
 * another source file may run before they exist and must not read them. all() hands out pointers
 * to the constants, with their number fixed in its return type.
 */
#pragma once
#include <array>
#include <string>

// The names of the events posted on the game's bus. Most values equal their constant's name;
// a few differ and must be posted and subscribed with the value they hold.
class ClassEventsName {
public:
    // Using the constant instead of a literal lets the compiler reject a misspelled name; a
    // misspelled literal would compile and simply name a different event.
    static const std::string NEW_HERO_CREATED;
    static const std::string HERO_WILL_DIED;
    static const std::string HERO_TOUCH_RYCHAG;
    static const std::string CAMERA_COMES_TO_TARGET;
    static const std::string REPLAY_LEVEL;
    static const std::string HERO_CLOSE_HANDS;
    static const std::string HOUSE_WIN;
    static const std::string HERO_TOUCH_JUMPER;
    static const std::string CAM_COME_TO_HERO_NEAST;
    static const std::string PANEL_CONTINUE_HIDED;
    static const std::string LAST_TRACK_ACTIVATED;
    static const std::string MAGNIT_PLAY_OVER;
    static const std::string VERTOLET_PLAY_OVER;
    static const std::string TRENNING_TASK_COMPLETED;
    // This constant and the next differ by one character and share a type, so the compiler cannot
    // notice one passed in place of the other. The same holds for the other near-twins here, such
    // as the BUGS_KILLED and PANEL_CONTINUE pairs.
    static const std::string TIME_SCALE_0;
    static const std::string TIME_SCALE_1;
    static const std::string STAR_ON_UP_TAKED;
    static const std::string ROCKET_LAUNCH;
    static const std::string HERO_CHANGED_CURSE;
    static const std::string CAMERA_COMES_TO_HERO_TO_START_MOVE;
    static const std::string ALL_TARAKAN_ON_LEVEL_KILLED;
    static const std::string BUGS_KILLED_30;
    static const std::string BUGS_KILLED_60;
    static const std::string STARS_COUNT_CHANGES;
    static const std::string FIRE_PROTECTOR_BREAKED;
    static const std::string HERO_DIED;
    static const std::string HERO_BURN;
    static const std::string PROTECTOR_DEACTIVATED;
    static const std::string PANEL_CONTINUE_ALLOW;
    static const std::string PANEL_CONTINUE_DONT_ALLOW;
    static const std::string PLAYER_LAST_FRAGMENT_OVER;
    static const std::string FRAGMENT_MOVE_DIRECTION_STARTED;
    static const std::string LEVEL_PANEL_SHOWED;
    static const std::string LEVEL_PANEL_HIDED;
    static const std::string HERO_TOUCH_TOP;
    static const std::string HERO_TOUCH_POL;
    static const std::string HERO_FIRST_JUMP;
    static const std::string LEVEL_COMPLETED_HALF;
    static const std::string LEVEL_COMPLETED_FULL;
    static const std::string HERO_MADE_POKLON;
    static const std::string INTERMEDIATE_ACTIONS_OVER;
    static const std::string INTRO_OVER;
    static const std::string HERO_ON_TOP;
    static const std::string STAR_TAKED;
    static const std::string HINT_CLOSED;
    static const std::string HINT_SHOWED;
    static const std::string HERO_CREATING_AND_READYPLAY;
    static const std::string HERO_HIT_FINISHTRUBA;
    static const std::string HERO_HIT_BETON;
    static const std::string BARELL_COMES_TO_REACTOR;
    static const std::string REACTOR_DOORS_OPENED;
    static const std::string REACTOR_DOORS_CLOSED;
    static const std::string REACTOR_ACTIVATED;
    static const std::string HERO_HANDS_UP;
    static const std::string TARAKAN_HIT;
    static const std::string FRAGMENT_OVERPLAY;
    static const std::string READY_TO_PLAY_AFTER_ROOF_ELECTO_ON;
    static const std::string FRAGMENT_LEVEL_COMPLETE;
    static const std::string NEED_SHOW_WIN;
    static const std::string PLAYER_OVERPLAY;
    static const std::string PRESS_NEXT_LEVEL;
    static const std::string TRENNING_CONTROLLER_WIN;
    // This is the 63rd declaration, matching the array size in the return type of all(). A
    // constant added here needs its definition, its entry in that array and the size raised to 64
    // together.
    static const std::string LEVEL_TRACK_CREATED;

    // Every constant, in declaration order.
    static const std::array<const std::string*, 63>& all();
};
