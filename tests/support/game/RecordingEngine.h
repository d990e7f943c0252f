#pragma once
// The engine with the game's named messages to the scene, game attribute writes, scene
// switches, scenes entered, zoom changes and the lookups of regions and actors that
// found nothing recorded as they happen (and then done as usual).

#include "engine/Engine.h"
#include "support/game/GameRecords.h"

namespace game_testing {

class RecordingEngine : public com::quentyl::Engine {
 public:
  RecordingEngine(platform::DisplayObjectContainerPtr root, GameRecords& records)
      : Engine(std::move(root)), records_(records) {}

  rt::Value say(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args) override;
  rt::Value shout(const std::string& msg, const rt::ListPtr& args) override;
  void setGameAttribute(const std::string& name, const rt::Value& value) override;
  void switchScene(int32_t sceneID, TransitionPtr leave = nullptr, TransitionPtr enter = nullptr) override;
  void setZoom(double zoom) override;
  void loadScene(int32_t sceneID) override;
  RegionPtr getRegion(int32_t id) override;
  ActorPtr getActor(int32_t id) override;

  // Records are kept from this point on (the start of the engine is not recorded).
  bool recording = false;

 private:
  int32_t sceneId() const;

  GameRecords& records_;
};

}  // namespace game_testing
