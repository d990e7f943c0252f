/*
 * Shared helpers for the end screens. setUpScreen swaps the system cursor for an on-screen cursor
 * actor, loads the dialog font, dims the backdrop and starts the end music unless it is already
 * playing. Drawing goes through prepareDrawing and then drawCentredLine. leaveForTitle fades the
 * music out and changes scene to the title.
 */
#include "game/screens/EndScreens/EndScreen.h"

#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "game/kit/Behaviours.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"

namespace scripts {

using com::quentyl::behavior::Script;

namespace {
constexpr double MUSIC_FADE_SECONDS = 0.8;
constexpr double SILENCE_DELAY_MS = 900;
constexpr double TITLE_FADE_SECONDS = 1;
constexpr int32_t BLACK = 0;
}  // namespace

void EndScreen::setUpScreen() {
  // The cursor actor is created off screen at (-10, -10) and anchored to the screen, so it follows
  // the view rather than the scene.
  kit::assign(*this, "_Cursor", _Cursor, kit::createOnLayer(CURSOR_TYPE, -10, -10, "Cursor"));
  if (_Cursor) _Cursor->anchorToScreen();
  Script::hideCursor();
  if (auto font = kit::dialogsTextFont()) kit::assign(*this, "_DialogsTextFont", _DialogsTextFont, font);
  if (auto backdrop = Script::getActor(BACKDROP_ACTOR)) backdrop->setAlpha(BACKDROP_ALPHA);
  const rt::Value playing = kit::attribute("BackgroundMusic");
  // The music restarts only when BackgroundMusic is not already MUSIC_NAME, so moving between end
  // screens keeps the track playing. Any other value, or a non-string, stops every sound first.
  if (!(playing.isString() && playing.toString() == MUSIC_NAME)) {
    kit::setAttribute("BackgroundMusic", MUSIC_NAME);
    Script::stopAllSounds();
    kit::playOnChannel(MUSIC, MUSIC_CHANNEL);
  }
}

void EndScreen::prepareDrawing(com::quentyl::graphics::G& g) {
  // prepareDrawing must run before drawCentredLine, because it sets the font, layer and origin
  // that drawCentredLine relies on.
  g.setFont(_DialogsTextFont);
  Script::setDrawingLayer(1, TEXT_LAYER);
  g.moveTo(0, 0);
}

void EndScreen::drawCentredLine(com::quentyl::graphics::G& g, const com::quentyl::models::Font* font,
                                const std::string& text, double y) {
  g.drawString(text, kit::centredX(font, text), y);
}

void EndScreen::leaveForTitle() {
  Script::fadeOutSoundOnChannel(MUSIC_CHANNEL, MUSIC_FADE_SECONDS);
  // The 900 ms delay falls after the 0.8 s fade ends, so the channel is stopped only once it is
  // silent. All other sounds stop at that point too.
  kit::later(SILENCE_DELAY_MS, [] {
    Script::stopSoundOnChannel(MUSIC_CHANNEL);
    Script::stopAllSounds();
  });
  kit::switchToScene(kit::TITLE_SCENE, Script::createFadeOut(TITLE_FADE_SECONDS, BLACK),
                     Script::createFadeIn(TITLE_FADE_SECONDS, BLACK));
}

}  // namespace scripts
