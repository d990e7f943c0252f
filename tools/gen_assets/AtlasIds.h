#pragma once
// The sample game's atlases (declared in SampleGame.cpp).

namespace gen {

constexpr int kCommonAtlas = 0;  // loaded for every scene
constexpr int kIntroAtlas = 1;   // the placeholder content of the intro and title rooms
constexpr int kRoomsAtlas = 2;   // the rooms' own sprites and backdrops, loaded by the rooms that list it
// The rooms' pictures: no scene lists it, so a room's picture is read with its
// background layer and no room reads the others'.
constexpr int kRoomPicturesAtlas = 90;

}  // namespace gen
