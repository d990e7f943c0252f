#pragma once
// What a click on an item's inventory icon does while another item is selected: one row
// per pair of the clicked icon's item and the selected item. A reply shows its lines; a
// craft shows its line, takes the consumed items out and puts the product in with its
// pop-up; a hand-over leaves the pair to the scene ("_customEvent_ItemsCombined").
// Which icon is clicked decides: the pair (A, B) and the pair (B, A) are separate rows
// and may differ, down to a trailing blank.

#include <span>
#include <string_view>

namespace scripts::kit {

enum class Combine { Reply, Craft, HandOver };

struct ItemCombination {
  const char* clicked;
  const char* selected;
  Combine kind;
  // The dialog's lines of a reply or craft; "none" for no second line.
  const char* line1;
  const char* line2;
  // A craft's product and the items it uses up, in the order they are taken out
  // (consumed2 null when there is one).
  const char* product;
  const char* consumed1;
  const char* consumed2;
};

// The row of the pair; null when the clicked icon's item does not know the selected one.
const ItemCombination* findCombination(std::string_view clicked, std::string_view selected);
std::span<const ItemCombination> itemCombinations();

// The reply an icon gives with an item it does not know, in place of the dialog's
// random refusal; null when it gives the random refusal.
const char* fallbackReply(std::string_view clicked);

}  // namespace scripts::kit
