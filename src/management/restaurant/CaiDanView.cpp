/*
 * Runs the menu book, whose entries and locks carry their dish's id as node tag. Turning a page
 * shows the new one at once and lays an animated leaf over it; while that leaf exists, touches are
 * swallowed. The tutorial takes over touch handling while its lesson shows: step 45 points at a
 * dish, step 46 at the close button, and 47 is saved as its end.
 */
#include "management/restaurant/CaiDanView.h"

#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CangKuView.h"
#include "management/restaurant/UnlockLevel.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

constexpr int kPages = 3;
constexpr float kTurnSeconds = 0.5f;
constexpr const char* kTurnName = "fanye_animate";

/// The pictures on the leaves of a page turn are tagged with their dishes.
void lockPictures(const Node& turn) {
  for (const Node* leaf : turn.children()) {
    for (Node* picture : leaf->children()) {
      const int dish = picture->tag();
      // Tag 0 marks a picture that stands for no dish. The others must be sprites, since the cast
      // below throws on anything else.
      if (dish == 0 || isUnlocked(dishes().getCai(dish).unlockLevel)) continue;
      dynamic_cast<Sprite&>(*picture).setImage("VX/UI/caidan/caidan_shangsuo_" + std::to_string(dish) + ".png");
      picture->addChild(create<Sprite>("VX/UI/caidan/suo.png"))->setPosition(picture->size().centre());
    }
  }
}

}  // namespace

void CaiDanView::onRun() {
  loadPopup("vx_csb/ui_caidan.csb");
  addButton("shangyiye", [this] { turn(-1); });
  addButton("xiayiye", [this] { turn(1); });
  addButton("close", [this] { close(); });
  for (const Node* page : ui("ye").children()) {
    for (Node* entry : page->children("cai")) addButton(*entry, [this, entry] { choose(*entry); }, {.pop = 0});
  }
  addXinXi();
  addYe();
  after(0.5f, [this] { addXinShou(); });
}

void CaiDanView::addXinXi() {
  for (const Node* page : ui("ye").children()) {
    for (Node* entry : page->children("cai")) {
      const CAI_PRO dish = dishes().getCai(entry->tag());
      entry->setVisible(isUnlocked(dish.unlockLevel));
      entry->at<Label>("@0/@0").setNumber(dish.num);
    }
    for (Node* lock : page->children("suo")) {
      lock->setVisible(!isUnlocked(dishes().getCai(lock->tag()).unlockLevel));
      writeUnlockWords(lock->at<Label>("@1"));
    }
  }
}

void CaiDanView::addYe() {
  showOnlyTag(ui("ye"), page_);
}

void CaiDanView::turn(int pages) {
  // Pages run from 1 to 3, so turning back from 1 or on from 3 does nothing.
  if (page_ + pages < 1 || page_ + pages > kPages) return;
  page_ += pages;
  addYeAction(pages > 0);
}

void CaiDanView::addYeAction(bool forward) {
  addYe();
  // Clips are numbered by the lower of the two pages. Between 1 and 2 both directions use number
  // 1: forward page_ is already 2 and gives 2 - 1, backward it is already 1.
  const std::string file = forward ? "vx_csb/ui_caidan_zuofan_anim_" + std::to_string(page_ - 1) + ".csb"
                                   : "vx_csb/ui_caidan_youfan_anim_" + std::to_string(page_) + ".csb";
  Node* turn = layout().addChild(ReaderManager::getActionNodeFromStudio(file, ALIGN_NONE, SCALE_NONE, false));
  lockPictures(*turn);
  turn->setName(kTurnName);
  // Removing the leaf also lets touches through again.
  turn->run(sequence({delay(kTurnSeconds), removeSelf()}));
}

void CaiDanView::choose(Node& entry) {
  // A dish at full stock cannot be chosen; its entry shakes with an error sound instead.
  if (dishes().getCai(entry.tag()).num < kMaxStock) return CangKuView::openFor(entry.tag());
  sounds().playEffect("error.mp3");
  effects().playShake(entry.at("@0"), false);
}

void CaiDanView::addXinShou() {
  // A touch while the book was still opening has put the last ring where the button then was.
  const int index = tutorial().getCaiDanXinShouIndex();
  if (index == 45 || index == 46) tutorial().addStepCaiDan(ui(index == 45 ? "ye/@0/cai#3" : "close"));
}

bool CaiDanView::onTouchBegan(const Touch& touch) {
  setClickNode(nullptr);
  if (!tutorial().isMenuLessonShowing()) return layout().child(kTurnName) || SUIView::onTouchBegan(touch);

  // At step 45 a touch anywhere moves the lesson on without choosing a dish. At step 46 only a
  // touch on the close button ends it.
  if (tutorial().getCaiDanXinShouIndex() == 45) {
    tutorial().setCaiDanXinShouIndex(46);
    tutorial().addStepCaiDan(ui("close"));
  } else if (tutorial().getCaiDanXinShouIndex() == 46 && getIsClickNode(&ui("close"), touch.location)) {
    tutorial().removeQuan();
    tutorial().setCaiDanXinShouIndex(47);
    saves().writeLocal_XinShou2();
    // Makes the touch that ends the lesson count as a press on the close button too.
    setClickNode(&ui("close"));
  }
  // During the lesson a touch that misses is still claimed, so nothing else in the book reacts to
  // it.
  return true;
}

}  // namespace game
