/*
 * Runs the journal screen. init removes actors according to each page's found and read attributes,
 * then wires up the close and exit regions and the readable thumbnails. Opening a page marks it
 * read, lifts a large image from the thumbnail while the back layers fade, and 1.2 s later
 * showText fills the line and font fields that draw renders. putPageAway reverses these steps.
 * _Transitioning and _PageIsOpen gate every input.
 */
#include "game/screens/Journal/SceneEvents_50.h"
#include "game/ids/Sounds.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/behavior/TimedTask.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"
#include "platform/tween/EasingValue.h"
#include "runtime/Function.h"

namespace scripts {

using com::quentyl::behavior::Script;
using com::quentyl::behavior::TimedTask;
using platform::Ease;

namespace {

constexpr int32_t BLACK = 0;
constexpr double OPEN_SECONDS = 1.0;
// The text appears 200 ms after the 1-second open tween ends.
constexpr double TEXT_STEP_MS = 1200;
constexpr double PUT_AWAY_MS = 500;
constexpr double LAYER_FADE_SECONDS = 0.5;
constexpr double CLOSE_BUTTON_SHOW_SECONDS = 0.5;
constexpr double CLOSE_BUTTON_HIDE_SECONDS = 0.2;
constexpr double DIMMED_ALPHA = 0.3;
// Each opacity step takes 16 ms, so from 0 the text reaches 100 after 100 steps, about 1.6 s.
constexpr double TEXT_FADE_MS = 16;
constexpr double EXIT_FADE_OUT_SECONDS = 0.5;
// Page sounds alternate between these two sound-and-channel pairs, chosen by _SFXalt.
constexpr int32_t PAGE_SOUND_A = sound::JournalPageA, PAGE_CHANNEL_A = 18;
constexpr int32_t PAGE_SOUND_B = sound::JournalPageB, PAGE_CHANNEL_B = 19;
// These layers are faded out while a page is open and back in when it is put away, both over
// LAYER_FADE_SECONDS.
const char* const BACK_LAYERS[] = {"Back", "Background", "Grid"};

rt::Value ease(Ease e) { return platform::easingValue(e); }

void recycleIfLive(int32_t actorId) {
  auto actor = Script::getActor(actorId);
  if (actor && kit::isLive(*actor)) Script::recycleActor(actor);
}

void show(int32_t actorId, const char* animation) {
  if (auto actor = Script::getActor(actorId)) actor->setAnimation(animation);
}

// Page numbers start at 1: page n is PAGES[n - 1], so n must lie between 1 and the table's size.
const JournalPage& pageNumbered(int number) { return SceneEvents_50::PAGES[number - 1]; }

}  // namespace

std::string SceneEvents_50::*const SceneEvents_50::TEXT_LINES[14] = {
    &SceneEvents_50::_TextLine01, &SceneEvents_50::_TextLine02, &SceneEvents_50::_TextLine03,
    &SceneEvents_50::_TextLine04, &SceneEvents_50::_TextLine05, &SceneEvents_50::_TextLine06,
    &SceneEvents_50::_TextLine07, &SceneEvents_50::_TextLine08, &SceneEvents_50::_TextLine09,
    &SceneEvents_50::_TextLine10, &SceneEvents_50::_TextLine11, &SceneEvents_50::_TextLine12,
    &SceneEvents_50::_TextLine13, &SceneEvents_50::_TextLine14,
};

// There are fifteen fonts for fourteen lines: setLineFonts sets all fifteen, but draw reads only
// the first fourteen.
SceneEvents_50::FontPtr SceneEvents_50::*const SceneEvents_50::LINE_FONTS[15] = {
    &SceneEvents_50::_FontTextLine01, &SceneEvents_50::_FontTextLine02, &SceneEvents_50::_FontTextLine03,
    &SceneEvents_50::_FontTextLine04, &SceneEvents_50::_FontTextLine05, &SceneEvents_50::_FontTextLine06,
    &SceneEvents_50::_FontTextLine07, &SceneEvents_50::_FontTextLine08, &SceneEvents_50::_FontTextLine09,
    &SceneEvents_50::_FontTextLine10, &SceneEvents_50::_FontTextLine11, &SceneEvents_50::_FontTextLine12,
    &SceneEvents_50::_FontTextLine13, &SceneEvents_50::_FontTextLine14, &SceneEvents_50::_FontTextLine15,
};

std::string SceneEvents_50::pageAttribute(int page, const char* what) {
  char name[40];
  // For example, (3, "Read") gives "JournalPage03_Read"; snprintf truncates any name longer than
  // 39 characters.
  std::snprintf(name, sizeof name, "JournalPage%02d_%s", page, what);
  return name;
}

namespace {
std::string lineField(const char* stem, int k) {
  char name[24];
  // For example, ("FontTextLine", 7) gives "FontTextLine07"; callers add the leading underscore to
  // match the field names they pass to kit::assign.
  std::snprintf(name, sizeof name, "%s%02d", stem, k);
  return name;
}
}  // namespace

void SceneEvents_50::init() {
  setLineFonts({});
  if (auto close = Script::getActor(CLOSE_BUTTON)) close->setAlpha(0);
  removeFoundAndRead();
  kit::forEachLiveActorOfType(TOP_TYPE, [](const ActorPtr& actor) { actor->moveToTop(); });

  for (int32_t regionId : {CLOSE_REGION, EXIT_REGION}) {
    auto region = Script::getRegion(regionId);
    for (int state : {3, -1, 5}) {
      // Each region gets one listener per state 3, -1 and 5. The region handlers rely on seeing
      // only these three states.
      kit::onMouseWhileEnabled(*this, region, [regionId, state](SceneEvents_50& self, int32_t mouseState) {
        if (mouseState != state) return;
        if (regionId == CLOSE_REGION)
          self.onCloseRegion(state);
        else
          self.onExitRegion(state);
      });
    }
  }
  for (const ReadablePage& page : READABLE) {
    auto thumbnail = Script::getActor(pageNumbered(page.number).thumbnail);
    if (!thumbnail) continue;
    const ReadablePage* p = &page;
    // The listener captures a pointer to its READABLE entry and looks the thumbnail up again at
    // click time.
    kit::onMouseWhileEnabled(*this, thumbnail, [p](SceneEvents_50& self, int32_t state) {
      // Only state 5 opens a page, and only while no page is open and no open or close is under
      // way, so clicks during the opening are ignored.
      if (state == 5 && !self._Transitioning && !self._PageIsOpen)
        self.openPage(*p, Script::getActor(pageNumbered(p->number).thumbnail));
    });
  }
  kit::drawWhileEnabled(*this, [](SceneEvents_50& self, com::quentyl::graphics::G& g) { self.draw(g); });
}

void SceneEvents_50::removeFoundAndRead() {
  for (const JournalPage& page : PAGES) {
    if (page.number == 1) {
      if (kit::attributeIsTrue(pageAttribute(1, "Read"))) recycleIfLive(page.marker);
    } else if (page.number <= 10) {
      // For pages 2 to 10, a page that is not picked up loses its thumbnail and marker, and a page
      // that is picked up and read loses only its marker. Page 1 keeps its thumbnail in every
      // case.
      if (!kit::attributeIsTrue(pageAttribute(page.number, "PickedUp"))) {
        recycleIfLive(page.thumbnail);
        recycleIfLive(page.marker);
      } else if (kit::attributeIsTrue(pageAttribute(page.number, "Read"))) {
        recycleIfLive(page.marker);
      }
    } else {
      // Pages above 10 use a number: Status 0 removes both actors, 2 removes the marker, and any
      // other value, such as 1, keeps both.
      const rt::Value status = kit::attribute(pageAttribute(page.number, "Status"));
      if (kit::holdsNumberEqualTo(status, 0)) {
        recycleIfLive(page.thumbnail);
        recycleIfLive(page.marker);
      } else if (kit::holdsNumberEqualTo(status, 2)) {
        recycleIfLive(page.marker);
      }
    }
  }
}

void SceneEvents_50::markRead(const ReadablePage& page) {
  const JournalPage& entry = pageNumbered(page.number);
  if (page.number == 1) {
    // Only the first reading of page 1 clears Bedroom_JournalDialogShow and the marker; the Read
    // flag is set every time.
    if (!kit::attributeIsTrue(pageAttribute(1, "Read"))) {
      kit::setAttribute("Bedroom_JournalDialogShow", false);
      recycleIfLive(entry.marker);
    }
    kit::setAttribute(pageAttribute(1, "Read"), true);
    // Opening page 1 moves TutorialStage from 2 to 3; any other stage is left as it is.
    if (kit::holdsNumberEqualTo(kit::attribute("TutorialStage"), 2)) kit::setAttribute("TutorialStage", 3.0);
  } else if (page.number <= 10) {
    if (!kit::attributeIsTrue(pageAttribute(page.number, "Read"))) {
      recycleIfLive(entry.marker);
      kit::setAttribute(pageAttribute(page.number, "Read"), true);
    }
  } else {
    const std::string status = pageAttribute(page.number, "Status");
    // Status 1 becomes 2, which removeFoundAndRead treats as read next time; 0 and 2 are left
    // unchanged.
    if (kit::holdsNumberEqualTo(kit::attribute(status), 1)) {
      recycleIfLive(entry.marker);
      kit::setAttribute(status, 2.0);
    }
  }
}

void SceneEvents_50::openPage(const ReadablePage& page, const ActorPtr& thumbnail) {
  if (!thumbnail) return;
  markRead(page);
  // _SFXalt flips on every open, so starting from false the opens play B, then A, then B, and so
  // on.
  if (_SFXalt) {
    kit::assign(*this, "_SFXalt", _SFXalt, false);
    kit::playOnChannel(PAGE_SOUND_A, PAGE_CHANNEL_A);
  } else {
    kit::assign(*this, "_SFXalt", _SFXalt, true);
    kit::playOnChannel(PAGE_SOUND_B, PAGE_CHANNEL_B);
  }
  // _Transitioning stays true until showText runs, which blocks the thumbnails and both regions
  // during the open tween.
  kit::assign(*this, "_Transitioning", _Transitioning, true);
  kit::assign(*this, "_PageIsOpen", _PageIsOpen, true);
  kit::assign(*this, "_SelectedPage", _SelectedPage, thumbnail);
  thumbnail->setAlpha(0);

  // The image starts at the thumbnail's position on the Front layer, then moves to the page's
  // target over 1 s.
  kit::assign(*this, "_OpenPage", _OpenPage,
              kit::createOnLayer(page.imageType, thumbnail->getX(true), thumbnail->getY(true), "Front"));
  if (_OpenPage) {
    _OpenPage->moveTo(page.targetX, page.targetY, OPEN_SECONDS, ease(Ease::QuadInOut));
    if (page.turns) {
      // A turning page starts at the thumbnail's angle, converted from radians to degrees (0.5 rad
      // is about 28.6°), and spins level over the same second.
      _OpenPage->spinTo(thumbnail->getAngle() * 180 / std::numbers::pi, 0, ease(Ease::Linear));
      _OpenPage->spinTo(0, OPEN_SECONDS, ease(Ease::QuadInOut));
    }
  }
  fadeBackLayers(0.0);
  if (_OpenPage) {
    _OpenPage->growTo(page.startScale, page.startScale, 0, ease(Ease::Linear));
    _OpenPage->growTo(page.openScale, page.openScale, OPEN_SECONDS, ease(Ease::QuadInOut));
  }
  const ReadablePage* p = &page;
  kit::later(*this, TEXT_STEP_MS, [p](SceneEvents_50& self) { self.showText(*p); });
}

void SceneEvents_50::showText(const ReadablePage& page) {
  _customEvent_FadeInText();
  if (_OpenPage) {
    _OpenPage->fadeTo(DIMMED_ALPHA, page.settleSeconds, ease(page.linearDimming ? Ease::Linear : Ease::QuadOut));
    _OpenPage->growTo(page.settleScale, page.settleScale, page.settleSeconds, ease(Ease::QuadOut));
  }
  if (auto close = Script::getActor(CLOSE_BUTTON)) close->fadeTo(1.0, CLOSE_BUTTON_SHOW_SECONDS, ease(Ease::Linear));
  setLineFonts(page.remarkLines);
  kit::assign(*this, "_Transitioning", _Transitioning, false);
  // All fourteen lines are written every time, so a page with empty later entries clears what an
  // earlier page left; draw skips the empty lines.
  for (int k = 1; k <= 14; ++k)
    kit::assign(*this, "_" + lineField("TextLine", k), this->*TEXT_LINES[k - 1], std::string(page.lines[k - 1]));
  // _ShowText is set last, after the lines and fonts are in place, so draw never shows a
  // half-filled page.
  kit::assign(*this, "_ShowText", _ShowText, true);
}

void SceneEvents_50::setLineFonts(const std::vector<int>& remarkLines) {
  auto body = kit::font(BODY_FONT);
  auto remark = kit::font(REMARK_FONT);
  for (int k = 1; k <= 15; ++k) {
    bool isRemark = false;
    for (int line : remarkLines) isRemark = isRemark || line == k;
    kit::assign(*this, "_" + lineField("FontTextLine", k), this->*LINE_FONTS[k - 1], isRemark ? remark : body);
  }
}

void SceneEvents_50::_customEvent_FadeInText() {
  kit::repeat(*this, TEXT_FADE_MS, [](SceneEvents_50& self, TimedTask& task) {
    // Each run adds 1 until the value is 100, and then the next run ends the task.
    if (self._FontOpacity < 100)
      kit::assign(self, "_FontOpacity", self._FontOpacity, self._FontOpacity + 1);
    else
      task.repeats = false;
  });
}

void SceneEvents_50::_customEvent_FadeOutText() { kit::assign(*this, "_FontOpacity", _FontOpacity, 0.0); }

void SceneEvents_50::putPageAway() {
  // This is set first so no input acts while the page goes away; the delayed task clears it after
  // 500 ms, in step with the 0.5-second layer fade.
  kit::assign(*this, "_Transitioning", _Transitioning, true);
  show(CLOSE_BUTTON, "Inactive");
  kit::assign(*this, "_Pressed", _Pressed, false);
  kit::assign(*this, "_ShowText", _ShowText, false);
  if (_OpenPage && kit::isLive(*_OpenPage)) Script::recycleActor(_OpenPage);
  if (auto close = Script::getActor(CLOSE_BUTTON)) close->fadeTo(0, CLOSE_BUTTON_HIDE_SECONDS, ease(Ease::Linear));
  if (_SelectedPage) _SelectedPage->setAlpha(1.0);
  _customEvent_FadeOutText();
  fadeBackLayers(1.0);
  kit::later(*this, PUT_AWAY_MS, [](SceneEvents_50& self) {
    kit::assign(self, "_PageIsOpen", self._PageIsOpen, false);
    kit::assign(self, "_Transitioning", self._Transitioning, false);
  });
}

void SceneEvents_50::leaveJournal() {
  show(EXIT_BUTTON, "Normal");
  kit::assign(*this, "_Pressed", _Pressed, false);
  kit::switchToScene(EXIT_SCENE, Script::createFadeOut(EXIT_FADE_OUT_SECONDS, BLACK), Script::createFadeIn(0, BLACK));
}

void SceneEvents_50::onCloseRegion(int state) {
  if (state == 3) {
    if (_Transitioning || !_PageIsOpen) return;
    show(CLOSE_BUTTON, "Pressed");
    kit::assign(*this, "_Pressed", _Pressed, true);
  } else if (state == -1) {
    show(CLOSE_BUTTON, "Inactive");
    kit::assign(*this, "_Pressed", _Pressed, false);
  } else if (_Pressed && !_Transitioning && _PageIsOpen) {
    putPageAway();
  }
}

void SceneEvents_50::onExitRegion(int state) {
  // Browsing means no page open, no page tween and no scene switch under way; both the press and
  // the release need it.
  const bool browsing = !_Transitioning && !_PageIsOpen && !Script::isTransitioning();
  if (state == 3) {
    if (!browsing) return;
    show(EXIT_BUTTON, "Pressed");
    kit::assign(*this, "_Pressed", _Pressed, true);
  } else if (state == -1) {
    show(EXIT_BUTTON, "Normal");
    kit::assign(*this, "_Pressed", _Pressed, false);
  } else if (_Pressed && browsing) {
    leaveJournal();
  }
}

void SceneEvents_50::fadeBackLayers(double alpha) {
  for (const char* layer : BACK_LAYERS) Script::fadeTileLayerTo(1, layer, alpha, LAYER_FADE_SECONDS);
}

void SceneEvents_50::draw(com::quentyl::graphics::G& g) {
  if (!_ShowText) return;
  g.setFont(kit::font(BODY_FONT));
  Script::setDrawingLayer(1, "Cursor");
  // For example, _FontOpacity 40 draws every line at alpha 0.4.
  g.alpha = _FontOpacity / 100;
  for (int k = 1; k <= 14; ++k) {
    const std::string& text = this->*TEXT_LINES[k - 1];
    if (text.empty()) continue;
    // Each line's own font replaces the body font set above, and line k sits LINE_SPACING × (k -
    // 1) below _TextY.
    g.setFont(this->*LINE_FONTS[k - 1]);
    g.drawString(text, TEXT_X, _TextY + LINE_SPACING * (k - 1));
  }
}

using S = SceneEvents_50;
RT_SCRIPT(S, "scripts.SceneEvents_50", com::quentyl::behavior::SceneScript) {
  // Text_Y is registered with a different field name, _TextY, and FadeInText and FadeOutText are
  // exposed as events.
  c.attribute("OpenPage", &S::_OpenPage)
      .attribute("Distance", &S::_Distance)
      .attribute("PageIsOpen", &S::_PageIsOpen)
      .attribute("Transitioning", &S::_Transitioning)
      .attribute("CloseButton", &S::_CloseButton)
      .attribute("OnCloseButton", &S::_OnCloseButton)
      .attribute("TextList", &S::_TextList)
      .attribute("ShowText", &S::_ShowText)
      .attribute("TextLine01", &S::_TextLine01)
      .attribute("TextLine02", &S::_TextLine02)
      .attribute("TextLine03", &S::_TextLine03)
      .attribute("TextLine04", &S::_TextLine04)
      .attribute("TextLine05", &S::_TextLine05)
      .attribute("TextLine06", &S::_TextLine06)
      .attribute("TextLine07", &S::_TextLine07)
      .attribute("TextLine08", &S::_TextLine08)
      .attribute("TextLine09", &S::_TextLine09)
      .attribute("TextLine10", &S::_TextLine10)
      .attribute("TextLine11", &S::_TextLine11)
      .attribute("TextLine12", &S::_TextLine12)
      .attribute("TextLine13", &S::_TextLine13)
      .attribute("FontOpacity", &S::_FontOpacity)
      .attribute("SelectedPage", &S::_SelectedPage)
      .attribute("Pressed", &S::_Pressed)
      .attribute("Text_Y", "_TextY", &S::_TextY)
      .attribute("TextLine14", &S::_TextLine14)
      .attribute("FontTextLine01", &S::_FontTextLine01)
      .attribute("FontTextLine02", &S::_FontTextLine02)
      .attribute("FontTextLine03", &S::_FontTextLine03)
      .attribute("FontTextLine04", &S::_FontTextLine04)
      .attribute("FontTextLine05", &S::_FontTextLine05)
      .attribute("FontTextLine06", &S::_FontTextLine06)
      .attribute("FontTextLine07", &S::_FontTextLine07)
      .attribute("FontTextLine08", &S::_FontTextLine08)
      .attribute("FontTextLine09", &S::_FontTextLine09)
      .attribute("FontTextLine10", &S::_FontTextLine10)
      .attribute("FontTextLine11", &S::_FontTextLine11)
      .attribute("FontTextLine12", &S::_FontTextLine12)
      .attribute("FontTextLine13", &S::_FontTextLine13)
      .attribute("FontTextLine14", &S::_FontTextLine14)
      .attribute("FontTextLine15", &S::_FontTextLine15)
      .attribute("SFXalt", &S::_SFXalt)
      .event("FadeInText", &S::_customEvent_FadeInText)
      .event("FadeOutText", &S::_customEvent_FadeOutText);
}

}  // namespace scripts
