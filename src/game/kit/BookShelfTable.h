#pragma once
// The books of the living room's book-shelf close-up (scene 20), plain data that the
// scene script and the sample data generator both read: the region hovered and
// pressed, the title the hover shows, the name a press records and the region whose
// rectangle the press lifts, in the order the hover tests them; the order the press
// listeners are registered in; and the answer, which the third page of the journal
// hints at: first the Grimoire, then the Heart, last the Meaning of Death.

#include <cstdint>

namespace scripts::kit {

struct ShelfBook {
  int32_t region;
  const char* title;
  const char* name;
  int32_t lifted;
};

inline constexpr ShelfBook SHELF_BOOKS[] = {
    {0, "Famous Painters Vol. I - Biography of Zazavi' Vov Arev", "Book1", 0},
    {1, "Famous Painters Vol. II - Biography of Michael from Scarafaggio", "Book2", 1},
    {2, "Famous Painters Vol. III - Biography of Leolardo from Quincey", "Book3", 2},
    {46, "Gardening 101", "Book4", 4},
    {13, "Legend of the Sharkmonkey", "b6", 13},
    {5, "Human Anatomy: The Nervous System", "Book6", 5},
    {6, "Night of the zombie lemurs", "Book7", 6},
    {7, "1000 pictures of cats", "Book8", 7},
    {8, "How to write emails for elderly", "Book9", 8},
    {9, "De re publica - Tallorvinus", "Book10", 9},
    {10, "The Fairy and the Platipus King", "Book11", 10},
    {11, "Grimoire Occultorum", "Book12", 11},
    {14, "The bamboo grove of the magical flying squirrels ", "b6", 14},
    {47, "Ornithology 101", "b7", 15},
    {16, "Human Anatomy: The Heart", "b8", 16},
    {17, "Human Anatomy: The Digestive System", "b9", 17},
    {18, "Human Anatomy: Bones And Muscles", "b10", 18},
    {19, "The Atlantic Puffin: A Tale of Horrors", "b11", 19},
    {21, "Befriending Squirrels", "b12", 21},
    {45, "Gardening 101", "b13", 20},
    {22, "Pride And Prejudice", "b14", 22},
    {23, "Don Quixote", "b15", 23},
    {48, "Iliad", "b16", 24},
    {44, "Romeo and Juliet", "b17", 25},
    {26, "The Old Man and the Sea", "b18", 26},
    {27, "The Meaning of Life", "b19", 27},
    {28, "The Meaning of Death", "b20", 28},
    {29, "How to Become a Scientist", "b21", 29},
    {30, "Riddles and Puzzles for Bored People", "b22", 30},
    {31, "1740 Home Remedies for Vegans", "b23", 31},
    {43, "Divine Comedy", "b24", 32},
    {12, "The Solar System: The Sun", "b25", 12},
    {33, "The Solar System: Earth", "b26", 33},
    {34, "The Solar System: Inner Planets", "b27", 34},
    {35, "The Solar System: Outer Planets", "b28", 35},
    {36, "Feng Shui for the Old Generations", "b29", 36},
    {37, "Easy Cooking: Pasta Dishes", "b30", 37},
    {42, "Conspiracy Theories", "b31", 38},
    {39, "Easy Cooking: Asian Cuisine", "b32", 39},
    {40, "Stickmaurice: Trickster Spirit", "b33", 40},
    {41, "Dawn of the Living Gingerbread Men - A. Homer", "b34", 41},
    {3, "Countries of the World", "b35", 3},
    {49, "The Day the Sharks Walked the Earth", "b36", 49},
    {50, "Ulysses", "b37", 50},
    {51, "Legend of the weremonkeyplatypus ", "b38", 51},
    {52, "Theory of Multiverse", "b39", 52},
    {53, "The Dusk Murderer Returns", "b40", 53},
    {54, "Homeopathic Remedies", "b41", 54},
    {55, "Easy Cooking: Fish, Meat and Poultry", "b42", 55},
    {56, "Easy Cooking: Vegan Recipes", "b43", 56},
    {57, "Secrets of the Aye-Aye", "b44", 57},
};

inline constexpr int32_t SHELF_PRESS_ORDER[] = {0,  1,  2,  46, 5,  6,  7,  8,  9,  10, 11, 13, 14, 47, 16, 17, 18,
                                                19, 21, 45, 22, 23, 48, 44, 26, 27, 28, 29, 30, 31, 43, 12, 33, 34,
                                                35, 36, 37, 42, 39, 40, 41, 3,  49, 50, 51, 52, 53, 54, 55, 56, 57};

inline constexpr const char* SHELF_ANSWER[] = {"Book12", "b8", "b20"};

// The shelf picture's top-left corner in the scene: a scene position minus this is a
// position in the picture.
inline constexpr int32_t SHELF_PICTURE_X = 54, SHELF_PICTURE_Y = 13;

}  // namespace scripts::kit
