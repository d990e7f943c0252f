// The two timed scenes the hall's init starts.
//
// The vision (entering with VisionIntro 1, once per game): grain over the dim hall, the
// aunt's figure far, then near while the lights flicker, her lunge with a shake, and
// the player shrugging it off; at its end the player acts again and the game saves.
//
// The broken door (the first entry after the wires puzzle, outside a chase): the door
// behind the hall stands open; its line waits for the closing click (code 41).

#include "game/ids/ActorTypes.h"
#include "game/rooms/Hall/SceneEvents_21.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_21;
using namespace hall;

namespace {

constexpr ActorRef NOISE = held("_NoiseActor");
constexpr ActorRef VISION = held("_AuntVision");

// The rows at 1000 and 15150 ms each schedule two steps.
constexpr Step VISION_STEPS[] = {
    {1000, setNumber("HeartbeatCounter", 20)},
    {1000, tell("Heartbeat", "_customEvent_StrongHB")},
    {1000, play({851, 13})},
    {1000, create(actor::Grain, 0, 0, "Scene3", NOISE)},
    {1000, toBottom(NOISE)},
    {1000, grow(NOISE, 2.0)},
    {1000, fadeTo(NOISE, 0, 0)},
    {1000, fadeTo(NOISE, 0.3, 5.0)},
    {2000, say("Not again!!!")},
    {4000, create(AUNT_FAR_TYPE, 123, 75, "Scene3", VISION), 1000},
    {4000, grow(VISION, 0.3), 1000},
    {4000, toBottom(VISION), 1000},
    {4000, fadeTo(VISION, 0, 0), 1000},
    {4000, fadeTo(VISION, 0.8, 2.0), 1000},
    {6000, say("Uhm? Aunty? Is that you?")},
    {11000, create(actor::Shadow, 0, 0, "Noise", SHADOW)},
    {11000, alpha(SHADOW, 0)},
    {11000, fadeTo(SHADOW, 0.97, 0.1)},
    {11200, fadeTo(SHADOW, 0, 0.1)},
    {11200, grow(VISION, 0.5)},
    {11200, place(VISION, 148, 93)},
    {11700, fadeTo(SHADOW, 0.97, 0.1)},
    {11900, say("Divo, the lights in this house!")},
    {11900, recycle(VISION)},
    {11900, create(AUNT_NEAR_TYPE, 134, 52, "Scene3", VISION)},
    {11900, grow(VISION, 0.7)},
    {11900, fadeTo(VISION, 0.5, 0)},
    {14900, stopLine()},
    {14900, fadeTo(SHADOW, 0, 0.05)},
    {14900, play({112, 13})},
    {14900, play({37, 14})},
    {15000, recycle(SHADOW)},
    {15000, grow(VISION, 1.5)},
    {15000, place(VISION, 144, 106)},
    {15000, shake(0.03, 0.5)},
    {15150, fadeTo(NOISE, 0, 0.1)},
    {15150, recycle(VISION)},
    {15150, setNumber("HeartbeatCounter", 10)},
    {15150, highHeartbeat()},
    {15350, recycle(NOISE)},
    {15650, say("What the hell was that? ", "My mind must be playing tricks on me."), 15150},
    {16650, setFlag("Cutscene", false)},
    {16650, setFlag("Can_Save", true)},
    {16650, tell("Inventory_Behaviour", "_customEvent_SaveGame")},
};

constexpr Step DOOR_BROKEN_STEPS[] = {
    {600, setFlag("Hall1_DoorBrokenFound", true)},
    {600, setNumber("HeartbeatCounter", 5)},
    {600, highHeartbeat()},
    {600, play({37, 11})},
    {600, tell("Inventory_Behaviour", "_customBlock_ZoomScare_In", 390, 135, 150, 1)},
    {2600, zoomScareOut()},
    {4100, line("Oh no! The door is open! Where did it go?!?")},
    {4600, counter(41)},
};

}  // namespace

std::span<const Step> S::visionSteps() { return VISION_STEPS; }
std::span<const Step> S::doorBrokenSteps() { return DOOR_BROKEN_STEPS; }

void S::_customEvent_Vision2() { run(VISION_STEPS); }
void S::_customEvent_DoorBrokenFound() { run(DOOR_BROKEN_STEPS); }

}  // namespace scripts
