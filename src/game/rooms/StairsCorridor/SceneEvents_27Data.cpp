// The stairs corridor's first vision: a burst of film noise, a strong heartbeat and two
// lines of pain. Times are from the call; the steps after the first are all timed from
// that first step.

#include "game/rooms/StairsCorridor/SceneEvents_27.h"

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"

namespace scripts {

using namespace kit;

namespace {

constexpr ActorRef NOISE = held("_NoiseActor");
constexpr int32_t A = 1000;  // the vision's first step
constexpr auto VISION_STEPS =
    timeline(at(A, setNumber("HeartbeatCounter", 20)), at(A, tell("Heartbeat", "_customEvent_StrongHB")),
             at(A, play({sound::VisionSting, 13})), at(A, create(actor::Grain, 0, 0, "Scene3", NOISE)),
             at(A, toTop(NOISE)), at(A, grow(NOISE, 2)), at(A, fadeTo(NOISE, 0, 0)), at(A, fadeTo(NOISE, 0.3, 5)),
             at(A + 1000, say("ARGHHH! My Head!!!")).from(A), at(A + 5000, fadeTo(NOISE, 0, 4)).from(A),
             at(A + 8000, say("That sound! It felt like my head was about to explode!")).from(A),
             at(A + 10000, recycle(NOISE)).from(A), at(A + 10000, setNumber("HeartbeatCounter", 5)).from(A),
             at(A + 10000, tell("Heartbeat", "_customEvent_MedHB")).from(A),
             at(A + 10000, setFlag("Cutscene", false)).from(A), at(A + 10000, setFlag("Can_Save", true)).from(A));

}  // namespace

const std::span<const Step> SceneEvents_27::VISION = VISION_STEPS;

}  // namespace scripts
