#pragma once
// The dining room's (scene 29) own numbers: its regions, the scene actors its script
// addresses, and the actor types and sounds only this room uses. Plain data, shared by the
// room's script, the sample data generator's room file (tools/gen_assets/Room29.cpp)
// and the room's tests.

#include <cstdint>

namespace scripts::dining_room {

// Where regions overlap, the room's hover table decides which label shows.
enum Region : int32_t {
  DOOR = 3,            // the door out to the entrance hall
  CANDLE_HOLDER = 6,   // the candle holder on the table
  AUNT_AT_1 = 7,       // the aunt where she sits up
  AUNT_AT_2 = 8,       // the aunt at her first step
  AUNT_AT_3 = 9,       // the aunt at her second step
  LIFELESS_AUNT = 10,  // the aunt lying on the floor
  TEACUP = 11,         // the teacup on the table
};

enum SceneActor : int32_t {
  SHADOW_OVERLAY = 1,       // the room's shadow, which the heartbeat darkens
  TABLE = 4,                // the table
  CANDLE_HOLDER_ACTOR = 6,  // the candle holder the player may take
  CANDLE_FLAME = 7,         // its flame
  CANDLE_GLOW = 8,          // its glow
  TEA_SET = 9,              // the tea things ("Bloody" once the pasta was eaten)
  CHAIR = 10,               // the chair in front of the table
  CUPBOARD = 13,            // the cupboard at the back
  RUG = 16,                 // the rug on the floor
  HALL_DOOR = 18,           // the door to the hall, ajar until the broken door is found
};

enum ActorType : int32_t {
  AUNT_AT_TABLE_TYPE = 65,  // the aunt sitting at the table on the first visit
  PHONE_TYPE = 249,         // the player's phone during the ambulance call
  PHONE_TEXT_TYPE = 1091,   // the phone's "no signal" text
};

// The sounds only this room plays (the shared ones are in game/ids/Sounds.h).
enum RoomSound : int32_t {
  TEA_CUP_LIFTED = 1219,    // the aunt lifts the cup
  TEA_POURED = 1221,        // the tea is poured
  TEA_CUP_PUT_DOWN = 1220,  // the cup is put down, drunk
  PHONE_DIALLED = 1186,     // the player dials the ambulance
  NO_SIGNAL = 1184,         // the phone finds no signal
  AUNT_SITS_UP = 1188,      // the sting as the aunt sits up
  CANDLE_RAISED = 1199,     // the candle holder raised at the aunt
  AUNT_SHRIEKS = 1228,      // the aunt shrinks back from the flame
};

}  // namespace scripts::dining_room
