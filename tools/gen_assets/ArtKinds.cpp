/*
 * Sorts each sprite into a kind of placeholder picture and turns that kind into what gets drawn.
 * kindOf tests the lower-case words of the sprite's name, its group, its opacity and its first
 * frame's size against rules in a fixed order, and the first rule that matches decides. subjectOf
 * builds the sprite's Subject from that kind: its colour, direction, label and picture and icon
 * flags. lookOf then reads that Subject to choose one animation's state, label or caption, so it
 * needs the Subject that subjectOf made for the same sprite.
 */
#include "ArtKinds.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "ArtColors.h"
#include "ArtNames.h"
#include "InventoryBehaviours.h"

namespace gen {

namespace {

using Words = std::vector<std::string>;

// Whole-word, case-sensitive matching, so callers pass lower-case words; an empty word list never
// matches.
bool hasAny(const Words& words, std::initializer_list<const char*> wanted) {
  for (const auto& w : words)
    for (const char* x : wanted)
      if (w == x) return true;
  return false;
}

uint32_t alphaOf(uint32_t argb) { return argb >> 24; }

// The kind's colour with a little of the sprite's own, in the sprite's opacity.
uint32_t tinted(uint32_t base, uint32_t own, double share) { return withAlpha(mix(base, own, share), own >> 24); }

// A prefix test: "Animation 0" and "Animation 12" are generic, while "MyAnimation 1" is not.
bool generic(const std::string& animation) { return animation.rfind("Animation ", 0) == 0; }

// A slideshow's frames are numbered ("1", "2", ...): their colours tell them apart.
bool numbered(const std::string& animation) {
  // "12" counts as numbered, but "" and "1a" do not.
  return !animation.empty() && animation.find_first_not_of("0123456789") == std::string::npos;
}

bool stateWord(const std::string& a) {
  for (const char* s : {"Hover", "Pressed", "Inactive", "Active", "Normal", "Unread", "Evil", "On", "Off"})
    if (a == s) return true;
  return generic(a);
}

bool hasAnimation(const SpriteDesc& sprite, const std::string& name) {
  return std::any_of(sprite.animations.begin(), sprite.animations.end(),
                     [&](const AnimationDesc& a) { return a.name == name; });
}

// A sprite whose animations are named after many things (an item view): each
// animation shows the thing it names. A few named looks are poses ("Angry", "Moving1").
bool namesThings(const SpriteDesc& sprite) {
  int named = 0;
  // Counts animations that are neither state words nor numbers. For example, Normal, Hover, Key,
  // Lamp, Coin, Book and Ring give five such names, which is enough.
  for (const auto& a : sprite.animations) named += stateWord(a.name) || numbered(a.name) ? 0 : 1;
  return named >= 5;
}

ArtKind kindOf(const SpriteDesc& sprite, const Words& w, int group) {
  // Reads the first animation, so the sprite must have at least one.
  const auto& a = sprite.animations.front();
  const uint32_t alpha = alphaOf(sprite.color);
  if (alpha == 0 || (a.frameWidth <= 4 && a.frameHeight <= 4)) return ArtKind::Hidden;
  // This comes before any word rule, so an item-group sprite named "door" still draws as an item.
  if (group == kItemIconGroup || namesThings(sprite)) return ArtKind::Item;
  if (hasAny(w, {"cursor", "pointer"})) return ArtKind::Pointer;
  if (hasAny(w, {"close", "delete"})) return ArtKind::Close;
  // A last word of "up" or "down" counts only when the name has more than one word: ["scroll",
  // "up"] is an arrow, but a lone ["up"] is not.
  if (hasAny(w, {"arrow"}) || (w.size() > 1 && hasAny({w.back()}, {"up", "down"}))) return ArtKind::Arrow;
  if (hasAny(w, {"logo"})) return ArtKind::Logo;
  if (hasAny(w, {"shadow", "shade", "noise", "vignette", "overlay", "mist", "fog", "edge", "slash", "mark", "flash",
                 "darkness", "blood", "backdrop"}))
    return ArtKind::Effect;
  if (hasAny(w, {"option"})) return ArtKind::Button;
  // A wooden box is a thing, not a panel the game writes on.
  if (hasAny(w, {"panel", "frame", "bar", "spread", "notice"}) || (hasAny(w, {"box"}) && !hasAny(w, {"wooden"})))
    return ArtKind::Panel;
  // A large translucent plain sprite is taken as an overlay. For example, a 200 by 100 frame at
  // alpha 254 passes, and at alpha 255 it does not.
  if (sprite.plain && alpha < 255 && a.frameWidth * a.frameHeight >= 200 * 100) return ArtKind::Effect;
  if (hasAny(w, {"light", "lights", "lamp", "lantern", "candle", "torch", "glow"})) return ArtKind::Glow;
  if (hasAny(w, {"button", "skip", "yes", "no", "resume", "save", "quit", "continue", "settings", "credits"}))
    return ArtKind::Button;
  if (hasAny(w, {"photo", "picture", "painting", "portrait", "splash"})) return ArtKind::Paper;
  if (hasAny(w, {"page", "paper", "thumbnail", "note", "letter", "journal", "book"})) return ArtKind::Paper;
  if (hasAny(w, {"monster", "creature", "ghost", "skull",  "spider", "rat",   "beetle", "moth",      "crow",
                 "bat",     "eye",      "eyes",  "chaser", "hand",   "hands", "doll",   "mannequin", "worm",
                 "bug",     "fly",      "cat",   "dog",    "bird",   "wolf",  "vero"}))
    return ArtKind::Creature;
  if (hasAny(w, {"aunt",    "uncle",       "girl",   "boy",       "man",  "woman",   "kid",     "child",
                 "player",  "mother",      "father", "mom",       "dad",  "lady",    "grandma", "grandmother",
                 "grandpa", "grandfather", "person", "character", "hero", "heroine", "figure"}))
    return ArtKind::Character;
  if (hasAny(w, {"door", "doorway", "trapdoor", "gate", "hatch"})) return ArtKind::Door;
  if (hasAny(w, {"fence"})) return ArtKind::Fence;
  if (hasAny(w, {"house"})) return ArtKind::House;
  if (hasAny(w, {"tree", "trees", "bush", "forest"})) return ArtKind::Tree;
  if (hasAny(w, {"cloud", "clouds"})) return ArtKind::Clouds;
  // A fully opaque sprite whose first frame is no more than 32 on its longer side is taken as a
  // small item.
  if (hasAny(w, {"pickup", "item", "icon", "key", "receiver", "clip"}) ||
      (alpha == 255 && std::max(a.frameWidth, a.frameHeight) <= 32))
    return ArtKind::Item;
  return ArtKind::Furniture;
}

uint32_t kindColor(ArtKind k) {
  switch (k) {
    case ArtKind::Character: return 0xFFC8946A;
    case ArtKind::Creature: return 0xFF6E5A8E;
    case ArtKind::Item: return 0xFFD8B050;
    case ArtKind::Paper: return 0xFFE8DEC4;
    case ArtKind::Door: return 0xFF7A5234;
    case ArtKind::Furniture: return 0xFF8C6C4A;
    case ArtKind::House: return 0xFF3C3548;
    case ArtKind::Tree: return 0xFF243224;
    case ArtKind::Clouds: return 0xFF5A6478;
    case ArtKind::Fence: return 0xFF3A2C22;
    case ArtKind::Logo: return 0xFFE6D6A8;
    case ArtKind::Button:
    case ArtKind::Arrow: return 0xFF44546E;
    case ArtKind::Close: return 0xFF8A3A3A;
    case ArtKind::Panel: return 0xFF2C2436;
    // Kinds without a case here get grey; subjectOf paints Effect, Glow and Pointer in the
    // sprite's own colour instead.
    default: return 0xFF808080;
  }
}

// The result is 1 for forward, right or next, 2 for up, 3 for down and 0 for none, checked in that
// order.
int directionOf(const Words& w) {
  if (hasAny(w, {"forward", "right", "next"})) return 1;
  if (hasAny(w, {"up"})) return 2;
  if (hasAny(w, {"down"})) return 3;
  return 0;
}

}  // namespace

Subject subjectOf(const SpriteDesc& sprite, const std::string& typeName, int group, const std::string& gameName) {
  // The actor type's name wins over the sprite's own, so every sprite of a type is sorted by the
  // type.
  const std::string name = typeName.empty() ? sprite.name : typeName;
  const Words w = lowerWords(name);
  Subject s;
  s.kind = kindOf(sprite, w, group);
  s.direction = directionOf(w);
  s.label = displayName(name);
  // A sprite known only by its number ("Sheet1140") has no name to show.
  if (s.label.find_first_not_of("0123456789 ") == std::string::npos) s.label.clear();
  // A button mixes 45% of the sprite's colour into the kind's colour, and most kinds mix 30%. For
  // example, a base channel of 128 and an own channel of 255 at 0.3 give 128 + 127 × 0.3 + 0.5 =
  // 166.6, stored as 166. The alpha always comes from the sprite.
  switch (s.kind) {
    case ArtKind::Effect:
    case ArtKind::Glow:
    case ArtKind::Pointer: s.color = sprite.color; break;
    case ArtKind::Button: s.color = tinted(kindColor(s.kind), sprite.color, 0.45); break;
    case ArtKind::Panel: s.color = (sprite.color & 0xFF000000) | (kindColor(s.kind) & 0xFFFFFF); break;
    default: s.color = tinted(kindColor(s.kind), sprite.color, 0.3); break;
  }
  if (s.kind == ArtKind::Button) {
    if (hasAny(w, {"unavailable"})) s.label = "Save";
    // A button named after its screen says only what it does ("JournalExit": "EXIT").
    const auto words = nameWords(s.label);
    // This cuts the first word and the one character after it. For example, "Journal Exit" becomes
    // "Exit" and then "EXIT"; a one-word label keeps its text.
    if (words.size() > 1 && hasAny({lowerWords(words.front()).front()}, {"journal", "page", "lock", "slot", "menu"}))
      s.label = s.label.substr(words.front().size() + 1);
    s.label = upper(s.label);
  }
  if (s.kind == ArtKind::Logo) s.label = hasAny(w, {"splash"}) ? "Quarnstone" : gameName;
  // The game writes on its panels and pages; a notice says what it tells.
  if (s.kind == ArtKind::Panel) s.label = hasAny(w, {"notice"}) ? "Saved" : "";
  s.picture = hasAny(w, {"photo", "picture", "painting", "portrait", "splash"});
  s.icon = s.kind == ArtKind::Item && group == kItemIconGroup;
  // Pages and splash art carry no words. An item sprite whose animations name things drops its
  // label, because lookOf then labels each animation instead.
  if (s.kind == ArtKind::Paper && hasAny(w, {"page", "splash"})) s.label.clear();
  if (s.kind == ArtKind::Item && namesThings(sprite)) s.label.clear();
  return s;
}

Look lookOf(const Subject& subject, const SpriteDesc& sprite, const AnimationDesc& animation) {
  Look look;
  const std::string& a = animation.name;
  // Named states map directly. A sprite whose last name word is "unavailable" is forced to
  // Inactive after this chain, whatever the animation is.
  if (a == "Hover")
    look.state = Look::Hover;
  else if (a == "Pressed")
    look.state = Look::Pressed;
  // "Inactive" is a greyed look beside an "Active" one, else the look at rest.
  else if (a == "Inactive")
    look.state = hasAnimation(sprite, "Active") ? Look::Inactive : Look::Rest;
  else if (a == "Unread")
    look.state = Look::Unread;
  else if (a == "Evil")
    look.state = Look::Evil;
  else if (a == "On")
    look.state = Look::On, look.label = "ON";
  else if (a == "Off")
    look.state = Look::Off, look.label = "OFF";
  else if (generic(a) && a != "Animation 0") {
    // The second and third looks: a row box's press (beside its hover), the save
    // button's refusal and hover, an icon's selection, any other button's hover.
    if (subject.kind == ArtKind::Item)
      look.state = Look::Selected;
    else if (hasAnimation(sprite, "Hover"))
      look.state = Look::Pressed;
    else if (subject.label == "SAVE" && sprite.animations.size() == 3)
      look.state = a == "Animation 1" ? Look::Inactive : Look::Hover;
    else
      look.state = Look::Hover;
  } else if (!stateWord(a) && !numbered(a)) {
    // An unlabelled item shows the animation's name as its label; any other sprite shows it as a
    // caption.
    if (subject.kind == ArtKind::Item && subject.label.empty())
      look.label = displayName(a);
    else
      look.caption = displayName(a);
  }
  // A button that stands for one that cannot be used now.
  if (lowerWords(sprite.name).back() == "unavailable") look.state = Look::Inactive;
  return look;
}

}  // namespace gen
