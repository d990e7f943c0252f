// Scene 20 "Scene_Puzzle_Books": the book-shelf close-up. The shelf picture (actor 2)
// shows each book as a patch of its own colour, where its region lies, so that a
// lifted copy shows the book that was pressed; the 58 regions (the 51 books and the 7
// rectangles that some books lift) are named after their books; the back button
// (actor 6) has its two looks.

#include <stdexcept>
#include <string>

#include "BookShelfTable.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/BookShelf/Ids.h"

namespace gen {

namespace {

constexpr int kShelfType = 13200, kBackButtonType = 13201;
constexpr int kShelfWidth = 372, kShelfHeight = 200;
constexpr int kBooksPerRow = 13, kBookWidth = 24, kBookHeight = 44, kBookStep = 27, kRowStep = 50;

uint32_t bookColour(int i) {
  return 0xFF000000u | static_cast<uint32_t>((i * 97 + 60) % 256) << 16 |
         static_cast<uint32_t>((i * 53 + 90) % 256) << 8 | static_cast<uint32_t>((i * 31 + 40) % 256);
}

// What a book's spine shows: its title without what follows a dash ("De re publica -
// Tallorvinus" -> "De re publica") and, in a series, without the series before a colon
// ("Human Anatomy: The Heart" -> "The Heart").
std::string spine(const std::string& title) {
  std::string out = title.substr(0, title.find(" - "));
  const size_t colon = out.find(": ");
  return colon == std::string::npos ? out : out.substr(colon + 2);
}

SpriteDesc& spriteOfType(GameDescription& g, int type) {
  for (auto& t : g.actorTypes)
    if (t.id == type)
      for (auto& sp : g.sprites)
        if (sp.id == t.sprite) return sp;
  throw std::logic_error("no sprite for actor type " + std::to_string(type));
}

}  // namespace

void addBookShelf(GameDescription& g) {
  using scripts::kit::SHELF_BOOKS;
  using scripts::kit::SHELF_PICTURE_X;
  using scripts::kit::SHELF_PICTURE_Y;
  RoomScene room(g, scripts::kSceneBookShelf);
  room.actor({scripts::book_shelf::SHELF,
              kShelfType,
              SHELF_PICTURE_X,
              SHELF_PICTURE_Y,
              "Scene1",
              {"Animation 0"},
              kShelfWidth,
              kShelfHeight,
              "BookShelf"})
      .actor({scripts::book_shelf::BACK_BUTTON,
              kBackButtonType,
              8,
              232,
              "Scene3",
              {"Normal", "Pressed"},
              48,
              30,
              "BackButton"});
  SpriteDesc& shelf = spriteOfType(g, kShelfType);
  int i = 0;
  for (const auto& book : SHELF_BOOKS) {
    const int x = 60 + (i % kBooksPerRow) * kBookStep, y = 20 + (i / kBooksPerRow) * kRowStep;
    room.region(book.region, book.title, x, y, kBookWidth, kBookHeight);
    if (book.lifted != book.region) room.region(book.lifted, book.title, x, y, kBookWidth, kBookHeight);
    shelf.patches.push_back(
        {x - SHELF_PICTURE_X, y - SHELF_PICTURE_Y, kBookWidth, kBookHeight, bookColour(i), spine(book.title)});
    ++i;
  }
}

}  // namespace gen
