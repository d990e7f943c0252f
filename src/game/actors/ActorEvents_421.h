#pragma once
// The journal's inventory icon. It shows "Unread" while a page of the journal was found
// and not yet read (pages 1 to 10 by their found and read flags, pages 11 to 15 by a
// status of 1); it keeps that look until the inventory creates it anew. A click opens
// the journal scene where saving is allowed and in the book puzzle (the tutorial
// bedroom decides for itself), answers "Now it's not the time!" elsewhere, and answers
// that an item cannot be used with it while one is selected. It is never selected.

#include "engine/behavior/ActorScript.h"
#include "game/ids/Scenes.h"

namespace scripts {

class ActorEvents_421 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_421)
 public:
  static constexpr int32_t JOURNAL_SCENE = kSceneJournal;

  void init() override;
  void _customEvent_EvalJournalState();

 private:
  void clicked();
};

}  // namespace scripts
