// The main hall's click-driven cut-scenes. A hotspot starts one and leaves its first
// step code in _CutsceneDialog; each accepted click runs the step of the code waiting
// (the table below), and the timed parts set the next code that waits. Times count
// from the click.
//   1, 2         the lines after the escape from the aunt, then the way to the
//                front-door side (Cutscene stays true for its arrival)
//   10, 12, 14   the fire: it catches, burns down to coal, the closing click
//   20, 22       the boards come off the closet door
//   30, 32       the wallpaper comes off and uncovers the glyph
//   41           the broken door's line

#include "game/ids/ActorTypes.h"
#include "game/kit/RoomExit.h"
#include "game/rooms/Hall/SceneEvents_21.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_21;
using namespace hall;

namespace {

constexpr auto ESCAPE_LINE =
    timeline(at(0, line("I don't know what the hell is going on here", "but I'm not staying another minute!")));
constexpr auto LEAVE_FOR_FRONT_DOOR = timeline(at(0, leave(S::TO_FRONT_DOOR_SIDE)));

constexpr auto FIRE = timeline(at(2000, fadeTo(sceneActor(FLAMES), 1, 1)),
                               at(3000, line("It worked! The wood has caught fire!")), after(300, counter(12)));
constexpr auto BURNT_OUT =
    timeline(at(1000, create(actor::Shadow, 0, 0, "PauseLayer", SHADOW)), at(1000, alpha(SHADOW, 0)),
             at(1000, fadeTo(SHADOW, 1, 1)), at(3000, alpha(sceneActor(FLAMES), 0)),
             at(3000, animate(sceneActor(FIREPLACE_FILLING), "Coal")), at(3000, fadeTo(SHADOW, 0, 1)),
             at(4500, recycle(SHADOW)), at(4500, line("The fire has gone off now.")), after(300, counter(14)));
constexpr auto BOARDS = timeline(
    at(500, create(actor::Shadow, 0, 0, "PauseLayer", SHADOW)), at(500, alpha(SHADOW, 0)),
    at(500, fadeTo(SHADOW, 1, 1)), at(2500, recycle(sceneActor(CLOSET_BOARDS))), at(2500, fadeTo(SHADOW, 0, 1)),
    at(4000, recycle(SHADOW)), at(4000, addToInv("WoodenBoards", 165, 100)), at(5000, addToInv("Nails", 215, 100)),
    at(5000, line("I managed to remove the boards from the door.", "...and got some wood and nails in the process!")),
    after(300, counter(22)));
// The step at 500 ms schedules both the sound and the uncovering.
constexpr auto WALLPAPER_OFF =
    timeline(at(500, create(actor::Shadow, 0, 0, "PauseLayer", SHADOW)), at(500, fadeTo(SHADOW, 0, 0)),
             at(500, fadeTo(SHADOW, 1, 1)), at(1500, effect({WALLPAPER_SOUND, 18})).from(500),
             at(3500, dropRegion(WALLPAPER)).from(500), at(3500, create(GLYPH_TYPE, 93, 38, "Scene1")).from(500),
             at(3500, fadeTo(SHADOW, 0, 1)).from(500),
             at(4500, line("Aha! This must be the glyph that Uncle", "talked about in his note!")),
             at(4500, setFlag("Corridor3_Wallpaper_Removed", true)), after(300, counter(32)));

constexpr CutsceneStep STEPS[] = {
    {.code = 1, .next = 2, .then = ESCAPE_LINE},
    {.code = 2, .stop = true, .next = 0, .then = LEAVE_FOR_FRONT_DOOR},
    {.code = 10, .stop = true, .next = 11, .then = FIRE},
    {.code = 12, .stop = true, .next = 13, .then = BURNT_OUT},
    {.code = 14, .stop = true, .next = 0, .then = END_AFTER_300},
    {.code = 20, .stop = true, .next = 21, .effect = {BOARDS_SOUND, 18}, .then = BOARDS},
    {.code = 22, .stop = true, .next = 0, .then = END_AFTER_300},
    {.code = 30, .stop = true, .next = 31, .then = WALLPAPER_OFF},
    {.code = 32, .stop = true, .next = 0, .then = END_AFTER_300},
    {.code = 41, .stop = true, .next = 0, .then = END_AFTER_300},
};

}  // namespace

std::span<const CutsceneStep> S::cutsceneSteps() { return STEPS; }

}  // namespace scripts
