#pragma once
// The game's scenes by fixed id or by name, guarded: a script that names a scene the
// game data does not hold gets nothing (and a trace) instead of a switch into the
// engine's fallback scene.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace com::quentyl::graphics::transitions {
class Transition;
}

namespace scripts::kit {

using TransitionPtr = std::shared_ptr<com::quentyl::graphics::transitions::Transition>;

// The title screen, "Title_Screen01".
constexpr int32_t TITLE_SCENE = 42;

bool sceneExists(int32_t id);
// The id of the scene of that name (the lowest id when two share it).
std::optional<int32_t> sceneIdNamed(const std::string& name);
// Switches to the scene when the game holds it; otherwise traces "Scene does not
// exist: <id or name>", switches nothing and returns false.
bool switchToScene(int32_t id, const TransitionPtr& leave = nullptr, const TransitionPtr& enter = nullptr);
bool switchToSceneNamed(const std::string& name, const TransitionPtr& leave = nullptr,
                        const TransitionPtr& enter = nullptr);
// Switches to the scene as soon as no scene transition runs, trying again at every
// step while one does (the engine drops a switch asked for during a transition). For a
// scene that moves on by itself after a delay counted in steps, such as a loading scene,
// whose own fade-in runs on the clock and may not have ended by then on a slow machine.
// The tries end with the scene that asked.
void switchToSceneAfterTransition(int32_t id, const TransitionPtr& leave = nullptr,
                                  const TransitionPtr& enter = nullptr);

}  // namespace scripts::kit
