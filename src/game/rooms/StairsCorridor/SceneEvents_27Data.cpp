// The stairs corridor's first vision: a burst of film noise, a strong heartbeat and two
// lines of pain. Times are from the call; the steps after the first are all timed from
// that first step.

#include "game/rooms/StairsCorridor/SceneEvents_27.h"

#include "game/ids/ActorTypes.h"

namespace scripts {

using namespace kit;

namespace {

constexpr ActorRef NOISE = held("_NoiseActor");
constexpr int32_t A = 1000;  // the vision's first step
constexpr Step VISION_STEPS[] = {
    {A, setNumber("HeartbeatCounter", 20)},
    {A, tell("Heartbeat", "_customEvent_StrongHB")},
    {A, play({851, 13})},
    {A, create(actor::Grain, 0, 0, "Scene3", NOISE)},
    {A, toTop(NOISE)},
    {A, grow(NOISE, 2)},
    {A, fadeTo(NOISE, 0, 0)},
    {A, fadeTo(NOISE, 0.3, 5)},
    {A + 1000, say("ARGHHH! My Head!!!"), A},
    {A + 5000, fadeTo(NOISE, 0, 4), A},
    {A + 8000, say("That sound! It felt like my head was about to explode!"), A},
    {A + 10000, recycle(NOISE), A},
    {A + 10000, setNumber("HeartbeatCounter", 5), A},
    {A + 10000, tell("Heartbeat", "_customEvent_MedHB"), A},
    {A + 10000, setFlag("Cutscene", false), A},
    {A + 10000, setFlag("Can_Save", true), A},
};

}  // namespace

const std::span<const Step> SceneEvents_27::VISION = VISION_STEPS;

}  // namespace scripts
