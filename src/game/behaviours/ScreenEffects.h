#pragma once
// The full-screen effects that the inventory behaviour hosts for the rooms:
//
// - the death effect: edge actors (1073) on "HUD3", an overlay (990), marks (992) and,
//   for "Slash", a slash (1001) on "Noise", placed and tweened by the two tables of
//   ScreenEffects.cpp; they stay until the scene changes;
// - the transition zoom: 59 zooms from 1.008 to 1.472 towards a point every 16 ms,
//   then back to 1, while the camera actor bobs up and down over the duration given;
// - the zoom scare: 29 zooms from 1.016 to 1.464 that stay (Zooming true), and the
//   zoom out that steps back down by 0.008, returns the pinned actors and rebuilds the
//   HUD;
// - the snapshot: the screen resolution, growth factors and a picture of the stage.
//
// The transition and the scare pin the HUD actors to the screen first, so the zoom
// leaves them where they are. The zoom tasks run only while the behaviour is enabled.
// They end with their scene: a transition zoom or a zoom out that its scene's end cuts
// short still ends at zoom 1, so no scene after it is shown magnified.

#include <string>

namespace scripts {

class Design_86_86_InventoryBehaviour;

class ScreenEffects {
 public:
  using Host = Design_86_86_InventoryBehaviour;

  static void deathEffect(const std::string& type);
  static void transitionZoom(Host& host, double x, double y, double duration);
  static void zoomScareIn(Host& host, double x, double y, double duration);
  static void zoomScareOut(Host& host, double duration);
  static void refreshSnapshot(Host& host);

  // Anchors the HUD actors, the noise, the heartbeat shadow and the death edges to the
  // screen, each moved to the top or bottom of its layer.
  static void pinHud();

  static constexpr int32_t EDGE = 1073;
  static constexpr int32_t OVERLAY = 990;
  static constexpr int32_t MARK = 992;
  static constexpr int32_t SLASH = 1001;
  static constexpr int32_t FILM_NOISE = 225;
  static constexpr int32_t HEARTBEAT_SHADOW = 988;
  static constexpr int32_t DIALOG_PANEL = 445;
  static constexpr double ZOOM_TASK_MS = 16;

 private:
  // Stops the cut-scene dialog, hides the cursor, pins the HUD, puts the camera on
  // (x, y) and grows the zoom from 1 by `step` every task run until it reaches 1.48,
  // where it stops (back at 1 when backToOneAtEnd).
  static void beginZoomIn(Host& host, double x, double y, double step, bool backToOneAtEnd);
};

}  // namespace scripts
