/*
 * Reads the tab-separated views that the game's tests record and checks them against the game
 * description. readSeenViews groups actor lines into one SeenView per scene and view name.
 * seenViewFaults then works through each view of a game room: it drops actors on interface layers,
 * turns the rest into SeenActor records with a drawing depth and hands them to clashesSeen. It
 * collects those messages along with its own for unknown scenes and layers. Parsing has to finish
 * before checking, because the check works on the grouped views.
 */
#include "SeenViews.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "DescriptionEdits.h"
#include "RoomLayout.h"

namespace gen {

namespace {

// The backmost layer of the game's interface: it and the layers in front of it are not
// the room's.
constexpr const char* kFirstInterfaceLayer = "HUD1";

// Splits on tabs only; getline yields no field after a trailing tab, so "1\tA\t" gives two fields,
// not three.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) out.push_back(field);
  return out;
}

// Parses the whole field as a double: an empty field, text that stod rejects, or trailing
// characters such as "3px" all end in a runtime_error that quotes the line.
double number(const std::string& text, const std::string& line) {
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size()) throw std::runtime_error("not a number in the views: " + line);
  return value;
}

}  // namespace

std::vector<SeenView> readSeenViews(std::istream& in) {
  std::vector<SeenView> views;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto f = fieldsOf(line);
    if (f.size() != 2 && f.size() != 11)
      throw std::runtime_error("a views line of " + std::to_string(f.size()) + " fields (2 or 11 expected): " + line);
    // A scene id such as "4.0" is accepted and truncated to 4.
    const int scene = static_cast<int>(number(f[0], line));
    SeenView* view = nullptr;
    for (auto& v : views)
      if (v.scene == scene && v.name == f[1]) view = &v;
    // A 2-field line still creates its view, so a view where nothing showed is kept with no
    // actors. Later lines for the same scene and name add to the first view, and views keep the
    // order in which they first appear.
    if (!view) view = &views.emplace_back(SeenView{scene, f[1], {}});
    if (f.size() == 2) continue;
    view->actors.push_back({static_cast<int>(number(f[2], line)),
                            static_cast<int>(number(f[3], line)),
                            f[4],
                            {number(f[5], line), number(f[6], line), number(f[7], line), number(f[8], line)},
                            f[9],
                            static_cast<int>(number(f[10], line))});
  }
  return views;
}

std::vector<std::string> seenViewFaults(const GameDescription& g, const std::vector<SeenView>& views) {
  std::vector<std::string> out;
  for (const auto& view : views) {
    const SceneDesc* s = findScene(g, view.scene);
    if (!s) {
      out.push_back("a view of scene " + std::to_string(view.scene) + ", which the data lacks");
      continue;
    }
    // The labels of the game's rooms only, as the description's own check.
    if (!isGameRoom(*s)) continue;
    const auto tags = pictureTags(g, *s);
    // Higher orders lie further back, so HUD1 and every layer in front of it have an order no
    // greater than HUD1's. With no HUD1, interface stays -1 and no layer of order 0 or more is
    // dropped.
    int backmost = 0, interface = -1;
    for (const auto& l : s->layers) {
      backmost = std::max(backmost, l.order);
      if (l.name == kFirstInterfaceLayer) interface = l.order;
    }
    std::vector<SeenActor> seen;
    for (const auto& a : view.actors) {
      const LayerDesc* layer = nullptr;
      for (const auto& l : s->layers)
        if (l.name == a.layer) layer = &l;
      if (!layer) {
        out.push_back(s->name + " / " + view.name + ": an actor on layer \"" + a.layer + "\", which the scene lacks");
        continue;
      }
      if (layer->order <= interface) continue;
      // A scene actor keeps its id in the view; an actor the script created is named by
      // its type.
      bool placed = false;
      for (const auto& p : s->actors) placed = placed || (p.aid == a.id && p.type == a.type);
      SeenActor actor;
      // Depth grows toward the front: with backmost 5, an actor on the layer of order 3 at place 7
      // gets 2*1000+7 = 2007. That is above every actor on the layer of order 4, as long as places
      // stay below 1000.
      const int depth = (backmost - layer->order) * 1000 + a.place;
      // Only the actors that seeActor accepts join the comparison; a script-created actor is
      // passed id 0, so it is looked up by its type.
      if (seeActor(g, *s, placed ? a.id : 0, a.type, a.animation, a.box, depth, actor)) seen.push_back(actor);
    }
    // withoutHidden filters the collected actors before clashesSeen compares them with the room's
    // picture tags; its messages follow any layer faults of the same view.
    for (auto& clash : clashesSeen(*s, tags, withoutHidden(seen), view.name)) out.push_back(std::move(clash));
  }
  return out;
}

}  // namespace gen
