// The two timed scenes the hall's init starts.
//
// The vision (entering with VisionIntro 1, once per game): grain over the dim hall, the
// aunt's figure far, then near while the lights flicker, her lunge with a shake, and
// the player shrugging it off; at its end the player acts again and the game saves.
//
// The broken door (the first entry after the wires puzzle, outside a chase): the door
// behind the hall stands open; its line waits for the closing click (code 41).

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/Hall/SceneEvents_21.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_21;
using namespace hall;

namespace {

constexpr ActorRef NOISE = held("_NoiseActor");
constexpr ActorRef VISION = held("_AuntVision");

// The rows at 1000 and 15150 ms each schedule two steps.
constexpr auto VISION_STEPS =
    timeline(at(1000, setNumber("HeartbeatCounter", 20)), at(1000, tell("Heartbeat", "_customEvent_StrongHB")),
             at(1000, play({sound::VisionSting, 13})), at(1000, create(actor::Grain, 0, 0, "Scene3", NOISE)),
             at(1000, toBottom(NOISE)), at(1000, grow(NOISE, 2.0)), at(1000, fadeTo(NOISE, 0, 0)),
             at(1000, fadeTo(NOISE, 0.3, 5.0)), at(2000, say("Not again!!!")),
             at(4000, create(AUNT_FAR_TYPE, 123, 75, "Scene3", VISION)).from(1000),
             at(4000, grow(VISION, 0.3)).from(1000), at(4000, toBottom(VISION)).from(1000),
             at(4000, fadeTo(VISION, 0, 0)).from(1000), at(4000, fadeTo(VISION, 0.8, 2.0)).from(1000),
             at(6000, say("Uhm? Aunty? Is that you?")), at(11000, create(actor::Shadow, 0, 0, "Noise", SHADOW)),
             at(11000, alpha(SHADOW, 0)), at(11000, fadeTo(SHADOW, 0.97, 0.1)), at(11200, fadeTo(SHADOW, 0, 0.1)),
             at(11200, grow(VISION, 0.5)), at(11200, place(VISION, 148, 93)), at(11700, fadeTo(SHADOW, 0.97, 0.1)),
             at(11900, say("Divo, the lights in this house!")), at(11900, recycle(VISION)),
             at(11900, create(AUNT_NEAR_TYPE, 134, 52, "Scene3", VISION)), at(11900, grow(VISION, 0.7)),
             at(11900, fadeTo(VISION, 0.5, 0)), at(14900, stopLine()), at(14900, fadeTo(SHADOW, 0, 0.05)),
             at(14900, play({LUNGE_SOUND, 13})), at(14900, play({sound::ScareHit, 14})), at(15000, recycle(SHADOW)),
             at(15000, grow(VISION, 1.5)), at(15000, place(VISION, 144, 106)), at(15000, shake(0.03, 0.5)),
             at(15150, fadeTo(NOISE, 0, 0.1)), at(15150, recycle(VISION)), at(15150, setNumber("HeartbeatCounter", 10)),
             at(15150, highHeartbeat()), at(15350, recycle(NOISE)),
             at(15650, say("What the hell was that? ", "My mind must be playing tricks on me.")).from(15150),
             at(16650, endCutscene()), at(16650, tell("Inventory_Behaviour", "_customEvent_SaveGame")));

constexpr auto DOOR_BROKEN_STEPS = timeline(
    at(600, setFlag("Hall1_DoorBrokenFound", true)), at(600, setNumber("HeartbeatCounter", 5)),
    at(600, highHeartbeat()), at(600, play({sound::ScareHit, 11})), at(600, zoomScareIn(390, 135, 150, 1)),
    at(2600, zoomScareOut()), at(4100, line("Oh no! The door is open! Where did it go?!?")), after(500, counter(41)));

}  // namespace

std::span<const Step> S::visionSteps() { return VISION_STEPS; }
std::span<const Step> S::doorBrokenSteps() { return DOOR_BROKEN_STEPS; }

void S::_customEvent_Vision2() { run(VISION_STEPS); }
void S::_customEvent_DoorBrokenFound() { run(DOOR_BROKEN_STEPS); }

}  // namespace scripts
