/*
 * Filtered views of the harness records plus clear. Each view copies matching entries, in
 * recording order, into a new vector. clear empties every list but leaves now and frame as they
 * are.
 */
#include "support/game/GameRecords.h"

namespace game_testing {

namespace {
template <class T, class Keep>
std::vector<T> filtered(const std::vector<T>& all, Keep keep) {
  std::vector<T> out;
  for (const auto& e : all)
    if (keep(e)) out.push_back(e);
  return out;
}
}  // namespace

std::vector<SoundOp> GameRecords::soundsOn(int32_t channel) const {
  return filtered(sounds, [channel](const SoundOp& s) { return s.channel == channel; });
}

std::vector<AttributeWrite> GameRecords::writesOf(const std::string& name) const {
  return filtered(writes, [&name](const AttributeWrite& w) { return w.name == name; });
}

std::vector<std::string> GameRecords::messagesSent() const {
  std::vector<std::string> out;
  // Shouts are recorded with an empty `to`, and that is what prints them as "shout".
  for (const auto& m : messages) out.push_back((m.to.empty() ? "shout" : m.to) + " " + m.name);
  return out;
}

std::vector<std::string> GameRecords::soundsPlayed() const {
  std::vector<std::string> out;
  for (const auto& s : sounds)
    if (s.op == "play") out.push_back(std::to_string(s.sound) + "@" + std::to_string(s.channel));
  return out;
}

std::vector<AttributeChange> GameRecords::changesOf(const std::string& behaviour, const std::string& field) const {
  return filtered(changes, [&](const AttributeChange& c) { return c.behaviour == behaviour && c.field == field; });
}

std::vector<DrawnText> GameRecords::textsDrawn() const {
  // frame counts draw passes and clear does not reset it, so texts of earlier passes stay stored
  // but are not returned.
  return filtered(texts, [this](const DrawnText& t) { return t.frame == frame; });
}

std::vector<DrawnBox> GameRecords::boxesDrawn() const {
  return filtered(boxes, [this](const DrawnBox& b) { return b.frame == frame; });
}

void GameRecords::clear() {
  sounds.clear();
  messages.clear();
  lines.clear();
  writes.clear();
  changes.clear();
  switches.clear();
  entries.clear();
  zooms.clear();
  texts.clear();
  boxes.clear();
  missedLookups.clear();
}

}  // namespace game_testing
