/*
 * Lists faults a player would see in the description, one line each: actor types whose name
 * contains their id as text, and the label clashes that labelClashes reports for each game room.
 */
#include "SampleChecks.h"

#include "RoomLayout.h"

namespace gen {

std::vector<std::string> playerFacingFaults(const GameDescription& g) {
  std::vector<std::string> out;
  for (const auto& t : g.actorTypes)
    if (t.name.find(std::to_string(t.id)) != std::string::npos)
      out.push_back("actor type " + std::to_string(t.id) + " is named after its id: " + t.name);
  for (const auto& s : g.scenes)
    if (isGameRoom(s))
      for (auto& clash : labelClashes(g, s)) out.push_back(std::move(clash));
  return out;
}

}  // namespace gen
