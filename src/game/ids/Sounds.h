#pragma once
// The game's sounds by what they are, each id (the sound's number in the game data)
// written once. A room's own one-off sounds may stay in the room until its ids move to
// the room's header; a sound that two places play belongs here.

#include <cstdint>

namespace scripts::sound {

// ---- Chases and deaths ------------------------------------------------------------------
inline constexpr int32_t MonsterStep = 997;       // the creature's step as it comes closer
inline constexpr int32_t AuntStepFar = 1143;      // the aunt's step further off
inline constexpr int32_t AuntStepNear = 1144;     // the aunt's step close by
inline constexpr int32_t DeathBlow = 996;         // the creature's catch; counted out after the aunt's
inline constexpr int32_t MonsterKillCount = 998;  // counted out after the creature's kill
inline constexpr int32_t AuntCatch = 1200;        // the aunt seizes the player
inline constexpr int32_t AuntUnseenCount = 1227;  // counted out when the aunt kills unseen
inline constexpr int32_t DeathEffect = 1070;      // the stroke of a death, under the faded chase music
inline constexpr int32_t GameOverMusic = 123;     // the music of the game-over screen
inline constexpr int32_t MonsterRoar = 995;       // the creature's roar as it finds or kills the player
inline constexpr int32_t AuntShriek = 1198;       // the aunt's shriek as she finds or kills the player
inline constexpr int32_t ChaseMusic = 363;        // the chase music, on channel 2
inline constexpr int32_t GivesWay = 1233;         // a door or a piece of furniture gives way to the chaser
inline constexpr int32_t ScareHit = 37;           // the hit of a scare: a lunge, a door found open
inline constexpr int32_t VisionSting = 851;       // the sting as a vision begins

// ---- Title, slides and screens ------------------------------------------------------------
inline constexpr int32_t TitleMusic = 118;         // the title screen's music, looped
inline constexpr int32_t ButtonHover = 1169;       // the pointer comes onto a menu button
inline constexpr int32_t ButtonPress = 767;        // a menu button pressed down
inline constexpr int32_t MenuClick = 768;          // a menu button clicked (released on it)
inline constexpr int32_t IntroMusic = 346;         // the intro slides' music
inline constexpr int32_t IntroAmbience = 347;      // the first slide's ambience
inline constexpr int32_t IntroLastSlideHit = 345;  // the last slide's first sting
inline constexpr int32_t ClosingSting = 427;       // the closing sting of the last slide and of a new game
inline constexpr int32_t JournalPageA = 1181;      // a journal page turns (alternates with B)
inline constexpr int32_t JournalPageB = 1182;      // a journal page turns (alternates with A)

// ---- Doors ------------------------------------------------------------------------------
inline constexpr int32_t DoorA = 428;         // the door sound of most exits
inline constexpr int32_t DoorB = 430;         // the other door sound: doors that close behind, the closet's
inline constexpr int32_t DoorCloses = 429;    // a door closing behind the player as a room is entered
inline constexpr int32_t Creak = 426;         // the stairs and the utility room's trapdoor creak
inline constexpr int32_t DoorRattles = 1165;  // a locked door rattled

// ---- Props ------------------------------------------------------------------------------
inline constexpr int32_t LightDip = 265;       // a flickering light dims or goes out
inline constexpr int32_t MatchStrike = 1215;   // a match struck
inline constexpr int32_t LockOpens = 1099;     // a lock or a hidden catch springs open
inline constexpr int32_t DrawerOpens = 1178;   // a locked drawer opens
inline constexpr int32_t BoardsPrised = 1183;  // boards prised off (the hall's closet door; the sample parlour)
inline constexpr int32_t PaperTorn = 1176;     // paper torn (the hall's wallpaper; the sample parlour)

// ---- Rooms' music --------------------------------------------------------------------------
inline constexpr int32_t RoomMusic = 359;        // the rooms' music, looped on channel 1
inline constexpr int32_t RoomMusicLayer = 1005;  // its tense layer, looped on channel 4 (silent in "Ingame10")

}  // namespace scripts::sound
