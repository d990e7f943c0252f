#pragma once
// The words a player reads on placeholder art: a resource or actor type name turned
// into a label ("NewGameButton" -> "New Game", "HammerPickup" -> "Hammer",
// "StudioDoorKey" -> "Studio Door Key"), and the name split into lower-case words for
// telling what a thing is.

#include <string>
#include <vector>

namespace gen {

// The name's words: split at blanks, underscores, lower-to-upper and letter-digit
// changes ("HouseLight1" -> "House", "Light", "1").
std::vector<std::string> nameWords(const std::string& name);
// The words in lower case.
std::vector<std::string> lowerWords(const std::string& name);
// The label of a name: its words joined by blanks, without a leading "Sheet" and
// without the trailing role words "Button", "Pickup", "Icon" and "Inv" (unless nothing
// else is left).
std::string displayName(const std::string& name);
std::string upper(std::string text);

}  // namespace gen
