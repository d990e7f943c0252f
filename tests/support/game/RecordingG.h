#pragma once
// The drawing interface with its text, filled-rectangle and rounded-box calls recorded (and then drawn
// as usual): the text or box, its place on the screen in stage units, the scene layer
// it goes to and the drawing settings of the moment.

#include <functional>
#include <string>

#include "engine/graphics/G.h"
#include "support/game/GameRecords.h"

namespace game_testing {

class RecordingG : public com::quentyl::graphics::G {
 public:
  // layerOf names the scene layer whose overlay graphics are given ("" for none).
  RecordingG(GameRecords& records, std::function<std::string(const platform::Graphics*)> layerOf)
      : records_(records), layerOf_(std::move(layerOf)) {}

  void drawString(const std::string& text, double x, double y) override;
  void fillRect(double x, double y, double w, double h) override;
  void fillRoundRect(double x, double y, double w, double h, double corner) override;
  void drawRoundRect(double x, double y, double w, double h, double corner) override;

 private:
  void box(bool filled, double x, double y, double w, double h, double corner, bool rounded = true);

  GameRecords& records_;
  std::function<std::string(const platform::Graphics*)> layerOf_;
};

}  // namespace game_testing
