/*
 * Answers item-on-item clicks from a fixed table of pairs built at compile time, plus a one-row
 * table of per-item fallback lines. The three row builders fill the eight fields of
 * ItemCombination in declaration order, so each kind leaves the fields it does not use as null or
 * "none". Lookups are linear scans that compare names by content, exact and case-sensitive.
 * Nothing here changes at run time: every table is constexpr, and the functions only return
 * pointers into the tables or a span over them.
 */
#include "game/kit/ItemCombinations.h"

#include <iterator>

namespace scripts::kit {

namespace {

// A reply changes no inventory, so product and both consumed items stay null. Leaving out line2
// gives "none", the marker for a one-line dialog, as in ("Radio", "Glue") with its single line
// "It's not broken.".
constexpr ItemCombination reply(const char* clicked, const char* selected, const char* line1,
                                const char* line2 = "none") {
  return {clicked, selected, Combine::Reply, line1, line2, nullptr, nullptr, nullptr};
}

// A craft always has a single line, so line2 is fixed to "none". consumed2 defaults to null for
// crafts that use up one item: Screwdriver on Radio consumes only "Radio" and yields "Batteries",
// while Paint with Brush consumes "Brush" and then "Paint".
constexpr ItemCombination craft(const char* clicked, const char* selected, const char* line, const char* product,
                                const char* consumed1, const char* consumed2 = nullptr) {
  return {clicked, selected, Combine::Craft, line, "none", product, consumed1, consumed2};
}

// A hand-over carries only the pair and its kind; all five text and item fields are null.
constexpr ItemCombination handOver(const char* clicked, const char* selected) {
  return {clicked, selected, Combine::HandOver, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// These lines are named once and reused, so both orders of the Radio and Paint crafts show exactly
// the same text.
constexpr const char* kBatteries = "I've taken out the batteries from the radio.";
constexpr const char* kPaintbrush = "Now it's a paintbrush!";
constexpr const char* kNotInsured = "It's not insured anymore\u2026";

// Rows are grouped by the clicked item. findCombination stops at the first match, so a pair listed
// twice would only ever return its earlier row. Each craft is listed in both orders, so either
// icon may be clicked to make Batteries or BrushWithPaint.
constexpr ItemCombination COMBINATIONS[] = {
    craft("Radio", "Screwdriver", kBatteries, "Batteries", "Radio"),
    reply("Radio", "Hammer", "I don't want to destroy it."),
    reply("Radio", "LetterOpener", "Divo! I can't manage to remove", "the screws with this."),
    reply("Radio", "Paperweight", "I don't want to destroy it."),
    reply("Radio", "Glue", "It's not broken."),

    craft("Screwdriver", "Radio", kBatteries, "Batteries", "Radio"),
    reply("Screwdriver", "DoorHandle", "I've already removed the screws."),
    reply("Screwdriver", "Nails", "They are not screws!"),
    reply("Screwdriver", "Sock", "They already have a hole!"),
    reply("Screwdriver", "Phone", "No need to open it."),

    craft("Paint", "Brush", kPaintbrush, "BrushWithPaint", "Brush", "Paint"),
    reply("Paint", "BlankPaper", "It's already white."),
    reply("Paint", "Thread", "It's already white."),
    reply("Paint", "Sock", "There is no point in making them white."),
    reply("Paint", "Phone", "No, I like it's color."),

    craft("Brush", "Paint", kPaintbrush, "BrushWithPaint", "Brush", "Paint"),
    reply("Brush", "Matches", "I'll need this, I don't want to burn it. "),
    reply("Brush", "Glue", "No, that will just make a mess!"),

    handOver("Cutter", "Lotion1"),
    reply("Cutter", "Phone", "Better not, I don't have insurance anymore! "),

    handOver("Lotion1", "Cutter"),

    reply("Coal", "BlankPaper", "There is no point in brushing the paper..."),
    reply("Coal", "Hammer", "I don't need to brush the hammer."),
    reply("Coal", "Paint", kPaintbrush),
    reply("Coal", "Paperweight", "And why would I want to do that?"),
    reply("Coal", "LetterOpener", "No, I don't need to brush it."),
    reply("Coal", "Screwdriver", "The screwdriver doesn't need to be brushed."),

    reply("Glue", "BlankPaper", "I don't have any reason to do that."),
    reply("Glue", "Brush", "No, that will just make a mess!"),
    reply("Glue", "Paperweight", "It's not broken."),
    reply("Glue", "Radio", "It's not broken."),
    reply("Glue", "Sock", "No, that would just make a mess."),

    reply("Sock", "Paint", "There is no point in making them white."),
    reply("Sock", "Paperweight", "It's only a bust, it doesn't", "have any feet..."),
    reply("Sock", "Screwdriver", "They already have a hole!"),
    reply("Sock", "Thread", "Maybe I can make something else", "from the socks... "),
    reply("Sock", "Glue", "No, that would just make a mess."),

    reply("Thread", "Paint", "It's already white."),
    reply("Thread", "Sock", "Maybe I can make something else", "from the socks... "),

    reply("Batteries", "Phone", "Not the right battery..."),

    reply("Nails", "Hammer", "There is nothing to nail down here."),
    reply("Nails", "Screwdriver", "They are not screws!"),
    reply("Nails", "Phone", "Better not, I don't have insurance anymore!"),

    reply("Matches", "BlankPaper", "I don't want to burn it, I might find", "another use for this."),
    reply("Matches", "Brush", "I'll need this, I don't want to burn it. "),
    reply("Matches", "CandleHolder", "The candles are already lit."),
    reply("Matches", "WoodenBoards", "I should put them somewhere first... "),

    reply("WoodenBoards", "BrushWithPaint", "I don't have time to decorate the house..."),
    reply("WoodenBoards", "Matches", "I should put them somewhere first... "),

    reply("BrushWithPaint", "BlankPaper", "It's already white."),
    reply("BrushWithPaint", "WoodenBoards", "I don't have time to decorate the house..."),

    reply("DoorHandle", "Screwdriver", "I've already removed the screws."),

    reply("CandleHolder", "Matches", "The candles are already lit."),

    reply("Paperweight", "Hammer", "I don't want to break it."),
    reply("Paperweight", "Radio", "I don't want to destroy it."),
    reply("Paperweight", "Sock", "It's only a bust, it doesn't", "have any feet..."),
    reply("Paperweight", "Glue", "It's not broken."),
    reply("Paperweight", "Phone", kNotInsured),

    reply("LetterOpener", "BlankPaper", "There is nothing to open here..."),
    reply("LetterOpener", "Radio", "Divo! I can't manage to remove", "the screws with this."),

    reply("Hammer", "BlankPaper", "It's already flat!"),
    reply("Hammer", "Paperweight", "I don't want to break it."),
    reply("Hammer", "Radio", "I don't want to destroy it."),
    reply("Hammer", "Nails", "There is nothing to nail down here."),
    reply("Hammer", "Phone", "It's not insured anymore\u2026 "),

    reply("BlankPaper", "Hammer", "It's already flat!"),
    reply("BlankPaper", "LetterOpener", "There is nothing to open here..."),
    reply("BlankPaper", "Paint", "It's already white."),
    reply("BlankPaper", "BrushWithPaint", "It's already white."),
    reply("BlankPaper", "Matches", "I don't want to burn it, I might find", "another use for this."),
    reply("BlankPaper", "Glue", "I don't have any reason to do that."),

    reply("Phone", "Hammer", "It's not insured anymore\u2026 "),
    reply("Phone", "Paint", "No, I like it's color. "),
    reply("Phone", "Screwdriver", "No need to open it."),
    reply("Phone", "Paperweight", "It's not insured anymore\u2026 "),
    reply("Phone", "Batteries", "Not the right battery..."),
    reply("Phone", "Nails", "Better not, I don't have insurance anymore! "),
    reply("Phone", "Cutter", "Better not, I don't have insurance anymore! "),
};

// One item's own refusal line, used when that item has no row for the selected one.
struct FallbackReply {
  const char* clicked;
  const char* line;
};

// Only "Coal" has a fallback; every other clicked item gets null from fallbackReply.
constexpr FallbackReply FALLBACKS[] = {{"Coal", "I can't use these two items together."}};

}  // namespace

// Each row's char pointers are compared as string_view, so the match is on exact content. ("Glue",
// "Radio") finds the row that says "It's not broken.", while ("glue", "Radio") finds none. The
// returned pointer stays valid for the program's lifetime.
const ItemCombination* findCombination(std::string_view clicked, std::string_view selected) {
  for (const auto& row : COMBINATIONS)
    if (clicked == row.clicked && selected == row.selected) return &row;
  return nullptr;
}

// The span covers the whole static array in table order, so callers can walk every row without
// copying it.
std::span<const ItemCombination> itemCombinations() { return COMBINATIONS; }

// Uses the same exact-content scan as findCombination: "Coal" gives its line, and any other name
// gives null.
const char* fallbackReply(std::string_view clicked) {
  for (const auto& row : FALLBACKS)
    if (clicked == row.clicked) return row.line;
  return nullptr;
}

}  // namespace scripts::kit
