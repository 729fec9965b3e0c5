/*
 * Defines the names under which callbacks are put on and taken off the NotificationCenter, plus a
 * table that points at all of them. Callers pass the constants, so the same one must be used to
 * subscribe and to unsubscribe. The text of a constant mostly repeats its identifier but not in
 * every case, so neither can be worked out from the other. A new event needs a definition here, an
 * entry in the table and a higher table size.
 */
#include "core/ClassEventsName.h"

// These strings are constructed at program start. A static initialiser in another source file may
// run earlier, so it must not read them.
const std::string ClassEventsName::NEW_HERO_CREATED = "NEW_HERO_CREATED";
const std::string ClassEventsName::HERO_WILL_DIED = "HERO_WILL_DIED";
const std::string ClassEventsName::HERO_TOUCH_RYCHAG = "HERO_TOUCH_RYCHAG";
const std::string ClassEventsName::CAMERA_COMES_TO_TARGET = "CAMERA_COMES_TO_TARGET";
const std::string ClassEventsName::REPLAY_LEVEL = "REPLAY_LEVEL";
const std::string ClassEventsName::HERO_CLOSE_HANDS = "HERO_CLOSE_HANDS";
const std::string ClassEventsName::HOUSE_WIN = "HOUSE_WIN";
// The text says GET where the constant says TOUCH, so a comparison with the literal
// "HERO_TOUCH_JUMPER" would not match.
const std::string ClassEventsName::HERO_TOUCH_JUMPER = "HERO_GET_JUMPER";
const std::string ClassEventsName::CAM_COME_TO_HERO_NEAST = "CAM_COME_TO_HERO_NEAST";
const std::string ClassEventsName::PANEL_CONTINUE_HIDED = "PANEL_CONTINUE_HIDED";
const std::string ClassEventsName::LAST_TRACK_ACTIVATED = "LAST_TRACK_ACTIVATED";
const std::string ClassEventsName::MAGNIT_PLAY_OVER = "MAGNIT_PLAY_OVER";
const std::string ClassEventsName::VERTOLET_PLAY_OVER = "VERTOLET_PLAY_OVER";
const std::string ClassEventsName::TRENNING_TASK_COMPLETED = "TRENNING_TASK_COMPLETED";
const std::string ClassEventsName::TIME_SCALE_0 = "TIME_SCALE_0";
const std::string ClassEventsName::TIME_SCALE_1 = "TIME_SCALE_1";
const std::string ClassEventsName::STAR_ON_UP_TAKED = "STAR_ON_UP_TAKED";
// The rocket hint subscribes to this only when it shows itself, and unsubscribes at the first
// launch it hears.
const std::string ClassEventsName::ROCKET_LAUNCH = "ROCKET_LAUNCH";
const std::string ClassEventsName::HERO_CHANGED_CURSE = "HERO_CHANGED_CURSE";
// The rocket hint waits for this from its start and drops the subscription at the first arrival,
// so later arrivals do not show it again.
const std::string ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE =
    "CAMERA_COMES_TO_HERO_TO_START_MOVE";
// The text is shorter than the identifier: it has no ON_LEVEL.
const std::string ClassEventsName::ALL_TARAKAN_ON_LEVEL_KILLED = "ALL_TARAKAN_KILLED";
const std::string ClassEventsName::BUGS_KILLED_30 = "BUGS_KILLED_30";
const std::string ClassEventsName::BUGS_KILLED_60 = "BUGS_KILLED_60";
const std::string ClassEventsName::STARS_COUNT_CHANGES = "STARS_COUNT_CHANGES";
const std::string ClassEventsName::FIRE_PROTECTOR_BREAKED = "FIRE_PROTECTOR_BREAKED";
const std::string ClassEventsName::HERO_DIED = "HERO_DIED";
const std::string ClassEventsName::HERO_BURN = "HERO_BURN";
const std::string ClassEventsName::PROTECTOR_DEACTIVATED = "PROTECTOR_DEACTIVATED";
const std::string ClassEventsName::PANEL_CONTINUE_ALLOW = "PANEL_CONTINUE_ALLOW";
const std::string ClassEventsName::PANEL_CONTINUE_DONT_ALLOW = "PANEL_CONTINUE_DONT_ALLOW";
const std::string ClassEventsName::PLAYER_LAST_FRAGMENT_OVER = "PLAYER_LAST_FRAGMENT_OVER";
const std::string ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED =
    "FRAGMENT_MOVE_DIRECTION_STARTED";
const std::string ClassEventsName::LEVEL_PANEL_SHOWED = "LEVEL_PANEL_SHOWED";
const std::string ClassEventsName::LEVEL_PANEL_HIDED = "LEVEL_PANEL_HIDED";
const std::string ClassEventsName::HERO_TOUCH_TOP = "HERO_TOUCH_TOP";
const std::string ClassEventsName::HERO_TOUCH_POL = "HERO_TOUCH_POL";
// ClassControllerIntroMusic destroys its object on this event, unless its isIgnorHERO_FIRST_JUMP
// flag is set.
const std::string ClassEventsName::HERO_FIRST_JUMP = "HERO_FIRST_JUMP";
// The text says WIN where the constant says COMPLETED, while LEVEL_COMPLETED_FULL keeps its
// identifier as its text; the two do not follow one pattern.
const std::string ClassEventsName::LEVEL_COMPLETED_HALF = "LEVEL_WIN_HALF";
const std::string ClassEventsName::LEVEL_COMPLETED_FULL = "LEVEL_COMPLETED_FULL";
const std::string ClassEventsName::HERO_MADE_POKLON = "HERO_MADE_POKLON";
const std::string ClassEventsName::INTERMEDIATE_ACTIONS_OVER = "INTERMEDIATE_ACTIONS_OVER";
// The text is spelt INTERO, unlike the constant; anything that compares the raw text has to use
// that spelling.
const std::string ClassEventsName::INTRO_OVER = "INTERO_OVER";
const std::string ClassEventsName::HERO_ON_TOP = "HERO_ON_TOP";
const std::string ClassEventsName::STAR_TAKED = "STAR_TAKED";
const std::string ClassEventsName::HINT_CLOSED = "HINT_CLOSED";
const std::string ClassEventsName::HINT_SHOWED = "HINT_SHOWED";
const std::string ClassEventsName::HERO_CREATING_AND_READYPLAY = "HERO_CREATING_AND_READYPLAY";
const std::string ClassEventsName::HERO_HIT_FINISHTRUBA = "HERO_HIT_FINISHTRUBA";
const std::string ClassEventsName::HERO_HIT_BETON = "HERO_HIT_BETON";
// Constant and text are spelt differently here too, BARELL against BAREEL, so go through the
// constant instead of typing the text.
const std::string ClassEventsName::BARELL_COMES_TO_REACTOR = "BAREEL_COMES_TO_REACTOR";
// This text and the next end in OPEN and CLOSE, without the ending that the constants carry.
const std::string ClassEventsName::REACTOR_DOORS_OPENED = "REACTOR_DOORS_OPEN";
const std::string ClassEventsName::REACTOR_DOORS_CLOSED = "REACTOR_DOORS_CLOSE";
const std::string ClassEventsName::REACTOR_ACTIVATED = "REACTOR_ACTIVATED";
const std::string ClassEventsName::HERO_HANDS_UP = "HERO_HANDS_UP";
const std::string ClassEventsName::TARAKAN_HIT = "TARAKAN_HIT";
const std::string ClassEventsName::FRAGMENT_OVERPLAY = "FRAGMENT_OVERPLAY";
const std::string ClassEventsName::READY_TO_PLAY_AFTER_ROOF_ELECTO_ON =
    "READY_TO_PLAY_AFTER_ROOF_ELECTO_ON";
const std::string ClassEventsName::FRAGMENT_LEVEL_COMPLETE = "FRAGMENT_LEVEL_COMPLETE";
const std::string ClassEventsName::NEED_SHOW_WIN = "NEED_SHOW_WIN";
const std::string ClassEventsName::PLAYER_OVERPLAY = "PLAYER_OVERPLAY";
const std::string ClassEventsName::PRESS_NEXT_LEVEL = "PRESS_NEXT_LEVEL";
const std::string ClassEventsName::TRENNING_CONTROLLER_WIN = "TRENNING_CONTROLLER_WIN";
const std::string ClassEventsName::LEVEL_TRACK_CREATED = "LEVEL_TRACK_CREATED";

// Gives out pointers to the constants themselves, not copies, in the order of the definitions
// above. The size is part of the type: a list with more than 63 entries does not compile, but one
// with fewer does, and its last places are then null pointers. Change the number, here and in the
// declaration, together with the list.
const std::array<const std::string*, 63>& ClassEventsName::all() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for callers that hold on to it.
    static const std::array<const std::string*, 63> list = {
        &NEW_HERO_CREATED,
        &HERO_WILL_DIED,
        &HERO_TOUCH_RYCHAG,
        &CAMERA_COMES_TO_TARGET,
        &REPLAY_LEVEL,
        &HERO_CLOSE_HANDS,
        &HOUSE_WIN,
        &HERO_TOUCH_JUMPER,
        &CAM_COME_TO_HERO_NEAST,
        &PANEL_CONTINUE_HIDED,
        &LAST_TRACK_ACTIVATED,
        &MAGNIT_PLAY_OVER,
        &VERTOLET_PLAY_OVER,
        &TRENNING_TASK_COMPLETED,
        &TIME_SCALE_0,
        &TIME_SCALE_1,
        &STAR_ON_UP_TAKED,
        &ROCKET_LAUNCH,
        &HERO_CHANGED_CURSE,
        &CAMERA_COMES_TO_HERO_TO_START_MOVE,
        &ALL_TARAKAN_ON_LEVEL_KILLED,
        &BUGS_KILLED_30,
        &BUGS_KILLED_60,
        &STARS_COUNT_CHANGES,
        &FIRE_PROTECTOR_BREAKED,
        &HERO_DIED,
        &HERO_BURN,
        &PROTECTOR_DEACTIVATED,
        &PANEL_CONTINUE_ALLOW,
        &PANEL_CONTINUE_DONT_ALLOW,
        &PLAYER_LAST_FRAGMENT_OVER,
        &FRAGMENT_MOVE_DIRECTION_STARTED,
        &LEVEL_PANEL_SHOWED,
        &LEVEL_PANEL_HIDED,
        &HERO_TOUCH_TOP,
        &HERO_TOUCH_POL,
        &HERO_FIRST_JUMP,
        &LEVEL_COMPLETED_HALF,
        &LEVEL_COMPLETED_FULL,
        &HERO_MADE_POKLON,
        &INTERMEDIATE_ACTIONS_OVER,
        &INTRO_OVER,
        &HERO_ON_TOP,
        &STAR_TAKED,
        &HINT_CLOSED,
        &HINT_SHOWED,
        &HERO_CREATING_AND_READYPLAY,
        &HERO_HIT_FINISHTRUBA,
        &HERO_HIT_BETON,
        &BARELL_COMES_TO_REACTOR,
        &REACTOR_DOORS_OPENED,
        &REACTOR_DOORS_CLOSED,
        &REACTOR_ACTIVATED,
        &HERO_HANDS_UP,
        &TARAKAN_HIT,
        &FRAGMENT_OVERPLAY,
        &READY_TO_PLAY_AFTER_ROOF_ELECTO_ON,
        &FRAGMENT_LEVEL_COMPLETE,
        &NEED_SHOW_WIN,
        &PLAYER_OVERPLAY,
        &PRESS_NEXT_LEVEL,
        &TRENNING_CONTROLLER_WIN,
        &LEVEL_TRACK_CREATED,
    };
    return list;
}
