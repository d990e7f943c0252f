#include "game/behaviours/ScreenEffects.h"

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "game/behaviours/Design_86_86_InventoryBehaviour.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryHud.h"
#include "game/kit/LiveActors.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"
#include "platform/system/Capabilities.h"
#include "runtime/Trace.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::behavior::TimedTask;
using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

namespace {

// ---- The death effect ----------------------------------------------------------------

// How a piece of the death effect is put in place.
enum class Look {
  WideEdge,  // scaled (7.57, 1) at once, to top
  TallEdge,  // scaled (1, 4.32) at once, to top
  Overlay,   // alpha 0, then to 0.25 over 0.2 s; scaled (7.7, 3.8) at once; to top
  Mark,      // turned; alpha 0, then to `alpha` over 0.1 s; to top; scale 0, then to 1 over 0.1 s
  Slash,     // to bottom; moved to (157, 100) over 0.4 s
  Splash,    // to top; turned; alpha 0, then to 1 over 0.2 s; scale 0, then to `scale` over 0.3 s
};

struct Piece {
  int32_t type;
  double x, y;
  const char* layer;
  Look look;
  double angle = 0, alpha = 1, scale = 1;
};

const Piece EDGES[] = {{ScreenEffects::EDGE, 208, -64, "HUD3", Look::WideEdge},
                       {ScreenEffects::EDGE, -63, 100, "HUD3", Look::TallEdge},
                       {ScreenEffects::EDGE, 480, 100, "HUD3", Look::TallEdge}};

const Piece NORMAL[] = {
    EDGES[0],
    EDGES[1],
    EDGES[2],
    {ScreenEffects::OVERLAY, 0, 0, "Noise", Look::Overlay},
    {ScreenEffects::MARK, -201, -52, "Noise", Look::Mark, 320, 0.8},
    {ScreenEffects::MARK, 67, -153, "Noise", Look::Mark, 173, 0.8},
    {ScreenEffects::MARK, 312, -102, "Noise", Look::Mark, 175, 0.8},
    {ScreenEffects::MARK, 226, 138, "Noise", Look::Mark, 311, 0.8},
    {ScreenEffects::MARK, -139, 114, "Noise", Look::Mark, 180, 0.9},
};

const Piece SLASHED[] = {
    EDGES[0],
    EDGES[1],
    EDGES[2],
    {ScreenEffects::SLASH, 63, 234, "Noise", Look::Slash},
    {ScreenEffects::MARK, -201, -52, "Noise", Look::Mark, 320, 1},
    {ScreenEffects::MARK, 67, -153, "Noise", Look::Mark, 173, 1},
    {ScreenEffects::MARK, 312, -102, "Noise", Look::Mark, 118, 1},
    {ScreenEffects::MARK, 226, 138, "Noise", Look::Mark, 311, 1},
    {ScreenEffects::MARK, -139, 114, "Noise", Look::Mark, 180, 1},
    {ScreenEffects::OVERLAY, 0, 0, "Noise", Look::Overlay},
    {ScreenEffects::MARK, -55, 131, "Noise", Look::Splash, 0, 1, 0.55},
    {ScreenEffects::MARK, 24, 134, "Noise", Look::Splash, 310, 1, 0.4},
};

void place(const Piece& piece) {
  auto a = kit::createOnLayer(piece.type, piece.x, piece.y, piece.layer);
  if (!a) return;
  switch (piece.look) {
    case Look::WideEdge:
      a->growTo(7.57, 1, 0);
      a->moveToTop();
      break;
    case Look::TallEdge:
      a->growTo(1, 4.32, 0);
      a->moveToTop();
      break;
    case Look::Overlay:
      a->fadeTo(0, 0);
      a->fadeTo(0.25, 0.2);
      a->growTo(7.7, 3.8, 0);
      a->moveToTop();
      break;
    case Look::Mark:
      a->setAngle(piece.angle, false);
      a->fadeTo(0, 0);
      a->fadeTo(piece.alpha, 0.1);
      a->moveToTop();
      a->growTo(0, 0, 0);
      a->growTo(1, 1, 0.1);
      break;
    case Look::Slash:
      a->moveToBottom();
      a->moveTo(157, 100, 0.4);
      break;
    case Look::Splash:
      a->moveToTop();
      if (piece.angle != 0) a->setAngle(piece.angle, false);
      a->fadeTo(0, 0);
      a->fadeTo(1, 0.2);
      a->growTo(0, 0, 0);
      a->growTo(piece.scale, piece.scale, 0.3);
      break;
  }
}

// ---- Zooms -------------------------------------------------------------------------

void setZoom(double z) { Engine::engine->setZoom(z); }

// The end of a zoom that returns to 1, kept by the zoom's task. Its last run sets the
// zoom back to 1 and says so; a task cut short ends with its scene (a slow frame can let
// a door's fade-out end before the zoom's last run), and then letting go of it sets the
// zoom back to 1 as the last run would, so that the next scene is not shown magnified.
// The follow of the camera ends with the scene's listeners.
class BackToOne {
 public:
  BackToOne() : engine_(Engine::engine) {}
  BackToOne(const BackToOne&) = delete;
  BackToOne& operator=(const BackToOne&) = delete;
  ~BackToOne() {
    if (ended_) return;
    // An engine that is being torn down has no view left to set.
    if (auto engine = engine_.lock()) engine->setZoom(1);
  }
  void end() {
    ended_ = true;
    setZoom(1);
  }

 private:
  std::weak_ptr<Engine> engine_;
  bool ended_ = false;
};

void placeCamera(Script::ActorPtr& camera, double x, double y) {
  if (!camera) return;
  camera->setX(x, true, true);
  camera->setY(y, true, true);
}

void forEachLive(int32_t type, void (*move)(com::quentyl::models::Actor&)) {
  kit::forEachLiveActorOfType(type, [move](const ActorPtr& a) {
    a->anchorToScreen();
    if (move) move(*a);
  });
}

void toTop(com::quentyl::models::Actor& a) { a.moveToTop(); }
void toBottom(com::quentyl::models::Actor& a) { a.moveToBottom(); }

// Takes the actors of the type back into the scene, at the bottom of the layer.
void unpin(int32_t type, const char* layer) {
  kit::forEachLiveActorOfType(type, [layer](const ActorPtr& a) {
    a->unanchorFromScreen();
    a->moveToLayer(1, layer);
    a->moveToBottom();
  });
}

}  // namespace

void ScreenEffects::deathEffect(const std::string& type) {
  Script::sayToScene("Dialog_Behaviour", "_customEvent_StopCutsceneDialog");
  if (type == "Normal")
    for (const auto& piece : NORMAL) place(piece);
  else if (type == "Slash")
    for (const auto& piece : SLASHED) place(piece);
}

void ScreenEffects::pinHud() {
  forEachLive(FILM_NOISE, toTop);
  forEachLive(HEARTBEAT_SHADOW, toBottom);
  forEachLive(EDGE, toBottom);
  forEachLive(kit::HUD_BUILDER, nullptr);
  for (auto& icon : kit::liveMembersOfGroup(kit::ITEM_ICON_GROUP)) {
    if (!kit::isLive(*icon)) continue;
    icon->anchorToScreen();
    icon->moveToTop();
  }
  for (int32_t type : {kit::INVENTORY_BAR, kit::ARROW_BACK, kit::ARROW_FORWARD, kit::PAUSE_BUTTON, DIALOG_PANEL,
                       kit::POPUP_FRAME, kit::POPUP_PICTURE, kit::EXAMINE_VIEW})
    forEachLive(type, toTop);
}

void ScreenEffects::beginZoomIn(Host& host, double x, double y, double step, bool backToOneAtEnd) {
  Script::sayToScene("Dialog_Behaviour", "_customEvent_StopCutsceneDialog");
  Script::sayToScene("CustomCursor", "_customEvent_HideCursor");
  pinHud();
  placeCamera(host._CameraActor, x, y);
  kit::assign(host, "_ZoomFactor", host._ZoomFactor, 1.0);
  auto backToOne = backToOneAtEnd ? std::make_shared<BackToOne>() : nullptr;
  kit::everyWhileEnabled(host, ZOOM_TASK_MS, [&host, step, backToOne](TimedTask& task) {
    kit::assign(host, "_ZoomFollowEnabled", host._ZoomFollowEnabled, true);
    kit::assign(host, "_ZoomFactor", host._ZoomFactor, host._ZoomFactor + step);
    if (host._ZoomFactor < 1.48) {
      setZoom(host._ZoomFactor);
      return;
    }
    if (backToOne) backToOne->end();
    kit::assign(host, "_ZoomFollowEnabled", host._ZoomFollowEnabled, false);
    task.repeats = false;
  });
}

void ScreenEffects::transitionZoom(Host& host, double x, double y, double duration) {
  kit::assign(host, "_ZoomFrames", host._ZoomFrames, duration * 60);
  kit::assign(host, "_ZoomTransitionOffsetX", host._ZoomTransitionOffsetX, x - 240);
  RT_TRACE("zoomoffsetX= " + kit::numberText(host._ZoomTransitionOffsetX));
  RT_TRACE("calculation= " + kit::numberText(0.3 * duration * host._ZoomTransitionOffsetX / Engine::SCALE));
  kit::setAttribute("Dialog", rt::Value("none"));
  kit::setAttribute("Dialog2", rt::Value("none"));
  beginZoomIn(host, x, y, 0.008, true);
  // The camera actor bobs up, down, up and down over 0.3, 0.2, 0.3 and 0.2 of the
  // duration, ending where it was placed.
  auto camera = host._CameraActor;
  if (!camera) return;
  const double h = 10 / Engine::SCALE, d = duration;
  camera->moveBy(0, -h, 0.3 * d);
  kit::later(0.3 * d * 1000, [camera, h, d] {
    camera->moveBy(0, h, 0.2 * d);
    kit::later(0.2 * d * 1000, [camera, h, d] {
      camera->moveBy(0, -h, 0.3 * d);
      kit::later(0.3 * d * 1000, [camera, h, d] { camera->moveBy(0, h, 0.2 * d); });
    });
  });
}

void ScreenEffects::zoomScareIn(Host& host, double x, double y, double duration) {
  kit::setAttribute("Zooming", rt::Value(true));
  kit::assign(host, "_ZoomFrames", host._ZoomFrames, duration * 60);
  Script::sayToScene("Lense_v01", "_customEvent_ForceStopExamining");
  beginZoomIn(host, x, y, 0.016, false);
}

void ScreenEffects::zoomScareOut(Host& host, double duration) {
  kit::assign(host, "_ZoomFrames", host._ZoomFrames, duration * 60);
  kit::everyWhileEnabled(host, ZOOM_TASK_MS, [&host, backToOne = std::make_shared<BackToOne>()](TimedTask& task) {
    kit::assign(host, "_ZoomFollowEnabled", host._ZoomFollowEnabled, true);
    kit::assign(host, "_ZoomFactor", host._ZoomFactor, host._ZoomFactor - 0.008);
    if (host._ZoomFactor >= 1) {
      setZoom(host._ZoomFactor);
      return;
    }
    kit::setAttribute("Zooming", rt::Value(false));
    backToOne->end();
    kit::assign(host, "_ZoomFollowEnabled", host._ZoomFollowEnabled, false);
    unpin(HEARTBEAT_SHADOW, "HUD1");
    unpin(EDGE, "Noise");
    kit::tearDownHud();
    kit::createHudBuilder();
    Script::sayToScene("CustomCursor", "_customEvent_ShowCursor");
    task.repeats = false;
  });
}

void ScreenEffects::refreshSnapshot(Host& host) {
  const double w = platform::Capabilities::screenResolutionX(), h = platform::Capabilities::screenResolutionY();
  kit::assign(host, "_XGrowthFactor", host._XGrowthFactor, 480 / (w / Engine::SCALE));
  kit::assign(host, "_YGrowthFactor", host._YGrowthFactor, 270 / (h / Engine::SCALE));
  kit::assign(host, "_ScreenResX", host._ScreenResX, w);
  kit::assign(host, "_ScreenResY", host._ScreenResY, h);
  auto shot = Script::captureScreenshot();
  kit::assign(host, "_Image", host._Image,
              Script::getSubImage(shot, 0, 0, static_cast<int32_t>(std::trunc(w / Engine::SCALE)),
                                  static_cast<int32_t>(std::trunc(h / Engine::SCALE))));
  kit::setAttribute("ZoomAvailable", rt::Value(true));
}

}  // namespace scripts
