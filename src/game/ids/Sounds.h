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
inline constexpr int32_t ChaseMusic = 363;        // the music of a chase, on channel 2
inline constexpr int32_t AuntAtDoor = 1233;       // the aunt tears at a door as she comes through

// ---- Title, slides and screens ------------------------------------------------------------
inline constexpr int32_t TitleMusic = 118;         // the title screen's music, looped
inline constexpr int32_t MenuClick = 768;          // a menu button pressed
inline constexpr int32_t IntroMusic = 346;         // the intro slides' music
inline constexpr int32_t IntroAmbience = 347;      // the first slide's ambience
inline constexpr int32_t IntroLastSlideHit = 345;  // the last slide's first sting
inline constexpr int32_t ClosingSting = 427;       // the closing sting of the last slide and of a new game
inline constexpr int32_t JournalPageA = 1181;      // a journal page turns (alternates with B)
inline constexpr int32_t JournalPageB = 1182;      // a journal page turns (alternates with A)

// ---- Doors ------------------------------------------------------------------------------
inline constexpr int32_t DoorA = 428;       // the door sound of most exits
inline constexpr int32_t DoorB = 430;       // the other door sound: doors that close behind, the closet's
inline constexpr int32_t DoorCloses = 429;  // a door closing behind the player as a room is entered
inline constexpr int32_t Creak = 426;       // the stairs and the utility room's trapdoor creak

// ---- Props ------------------------------------------------------------------------------
inline constexpr int32_t LightDip = 265;      // a flickering light dims or goes out
inline constexpr int32_t MatchStrike = 1215;  // a match struck
inline constexpr int32_t LockOpens = 1099;    // a lock or a hidden catch springs open

}  // namespace scripts::sound
