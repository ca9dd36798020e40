/*
 * Runs the ship-buying lesson from the level start to the first press of the buy button. The
 * level-start handler either passes the lesson at once or attaches a click listener, starts the
 * hand and holds Fight; the press handler then undoes all of that. clickToken links the two:
 * nonzero means a listener is attached.
 */
#include "game/meta/TutorialStageShipAdds.h"

#include "engine/core/Log.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/UIFightButton.h"
#include "game/meta/UIShipBuyButton.h"

void TutorialStageShipAdds::OnEnable() {
  if (MergeHandles* merging = MergeHandles::Instance()) merging->SetIsDisabled(true);
}

void TutorialStageShipAdds::OnStageInit() {
  engine::Ref<TutorialStageShipAdds> self(this);
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelStart, Zarn::Eventis::EventisEmptyCallback([self] {
                                     if (self) self->HandleLevelStart();
                                   }));
}

void TutorialStageShipAdds::HandleLevelStart() {
  UIShipBuyButton* buy = buyButton.Get();
  // A fleet at the cap (or a purchase already spent here) leaves nothing to show: the lesson
  // is passed at once and Fight stays free.
  if (!buy || !buy->PurchaseAllowed()) {
    engine::Log::Warning(kNothingToBuy, this);
    if (passed) passed->SetValue(true);
    return;
  }
  // A repeated level start must not attach a second listener, as its token would overwrite the
  // first, which could then no longer be removed.
  if (clickToken == 0) {
    engine::Ref<TutorialStageShipAdds> self(this);
    clickToken = buy->onClicked.Add([self](bool) {
      if (self) self->HandleBuyClicked();
    });
  }
  StartPulse(scaleFactor, scaleDuration, curve);
  ShowHand(true);
  if (UIFightButton* fight = fightButton.Get()) fight->SetHeld(true);
}

void TutorialStageShipAdds::HandleBuyClicked() {
  // Only the first press ends the lesson; later presses must not run these steps again.
  if (UIShipBuyButton* buy = buyButton.Get()) buy->onClicked.Remove(clickToken);
  clickToken = 0;
  StopHandTweens();
  ShowHand(false);
  if (passed) passed->SetValue(true);
  if (UIFightButton* fight = fightButton.Get()) fight->SetHeld(false);
}

void TutorialStageShipAdds::OnDestroy() {
  if (UIShipBuyButton* buy = buyButton.Get(); buy && clickToken) buy->onClicked.Remove(clickToken);
  clickToken = 0;
}
