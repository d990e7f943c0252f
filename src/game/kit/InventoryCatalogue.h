#pragma once
// The item catalogue: every item that can stand on an inventory page, with the actor
// type of its icon. Plain data, so that the sample data generator builds the icon actor
// types from the same table that fills Inv_Map.

#include <cstdint>

namespace scripts::kit {

struct CatalogueRow {
  const char* item;
  int32_t iconType;
};

inline constexpr CatalogueRow INVENTORY_CATALOGUE[] = {
    {"BlankPaper", 383},     {"Brush", 385},         {"Hammer", 387},       {"LetterOpener", 389},
    {"Paint", 391},          {"Screwdriver", 393},   {"Paperweight", 395},  {"StudioDrawerKey", 413},
    {"Journal", 421},        {"StudioDoorKey", 165}, {"CandleHolder", 449}, {"Radio", 451},
    {"Batteries", 455},      {"DoorHandle", 464},    {"Gloves", 469},       {"Earbuds", 511},
    {"Floss", 513},          {"BathroomKey", 517},   {"CheeseSnack", 519},  {"BrushWithPaint", 525},
    {"Beetle", 551},         {"Honey", 553},         {"Plunger", 569},      {"Rat", 577},
    {"MrBeef", 575},         {"CarKey", 589},        {"ToySoldier", 571},   {"ToySoldier2", 573},
    {"FalseTheeth", 579},    {"WoodenBoards", 581},  {"Matches", 583},      {"Nails", 585},
    {"Shovel", 587},         {"BlockNotes", 601},    {"PlasticBag", 603},   {"Coal", 605},
    {"Magazine", 607},       {"Hairpiece", 700},     {"DuctTape", 702},     {"Thread", 704},
    {"Milk", 706},           {"Buttons", 708},       {"Sock", 710},         {"Hose", 712},
    {"EmptyBag", 714},       {"Pump", 716},          {"Poison", 718},       {"Scissors", 720},
    {"TeaCup1", 722},        {"TeaCup2", 724},       {"Toothpaste", 726},   {"Suction", 728},
    {"Broom", 730},          {"Mandrake", 732},      {"BaldMonkey", 746},   {"StuffedMonkey", 748},
    {"CompleteMonkey", 750}, {"FlatMonkey", 752},    {"CutSock", 754},      {"Glue", 756},
    {"Stuffing", 758},       {"Hair", 762},          {"TeaCup3", 797},      {"UncleHead", 799},
    {"PoisonedHead", 801},   {"Brick", 808},         {"GluedMonkey", 856},  {"Wire", 878},
    {"Wires", 876},          {"PlasticBottle", 874}, {"Funnel", 872},       {"EmptyCanister", 870},
    {"FullCanister", 868},   {"Wrench", 864},        {"WoodenBox", 866},    {"Pliers", 880},
    {"Lotion1", 1107},       {"Lotion2", 1109},      {"Cutter", 1111},      {"Phone", 1156},
};

}  // namespace scripts::kit
