/*
 * Holds the frying steps that several stages share, each built from the requests and clips of
 * StageView. A clip covers the pan while it plays and then leaves the new food in it; the step
 * passed as next carries the recipe on. The flame, steam and sound are switched separately, so a
 * stage has to start and stop the sizzling itself.
 */
#include "kitchen/PanStageView.h"

#include "services/SoundManager.h"

namespace game {

void PanStageView::loadColdStove(const std::string& file) {
  loadUI(file);
  conceal(stove + "/luzao_kai");
  conceal({"chaoguo/!chaoguo", "mianban", "mianban/du/*", "reqi"});
  ui("reqi").setZ(2);
}

void PanStageView::askForOil(GAME_STEP next) {
  askToBring({.item = "cailiao/you", .target = "chaoguo", .drag = {.file = kOilPicture}, .next = next});
}

void PanStageView::pourOil(const std::string& clip, GAME_STEP next) {
  playClip({.file = clip,
            .covers = "chaoguo",
            .adds = "chaoguo/you",
            .returns = "cailiao/you",
            .loopSound = kPourSound,
            .seconds = 1.1f,
            .next = next});
}

void PanStageView::tipIn(const std::string& clip, float seconds, const Nodes& plate, const Nodes& food,
                         GAME_STEP next) {
  // The food on the plate is hidden first, since the clip now shows it falling.
  conceal(one(plate).children());
  playClip({.file = clip,
            .covers = "chaoguo",
            .adds = food,
            .returns = plate,
            .sound = kPlopSound,
            .seconds = seconds,
            .next = next});
}

void PanStageView::startSizzling() {
  reveal(stove + "/luzao_kai");
  reveal("reqi");
  sounds().playLoopEffect(kFryingSound);
}

void PanStageView::stopSizzling() {
  // The steam is not hidden here, unlike the flame.
  conceal(stove + "/luzao_kai");
  sounds().stopLoopEffect(kFryingSound);
}

void PanStageView::timeOneSide(float seconds) {
  Node& column = ui("wenduji/tiao");
  // Starts empty on each side and ends at 0.7 of the column's full height.
  column.setScaleY(0);
  column.run(scaleTo(seconds, Vec2{1, 0.7f}));
}

void PanStageView::fryOneSide(const std::string& clip, GAME_STEP next) {
  popIn("wenduji");
  // The column and the looped clip both run for kSecondsPerSide, so the thermometer is full when
  // the clip ends and puts it away.
  timeOneSide();
  playClip({.file = clip,
            .covers = "chaoguo",
            .seconds = kSecondsPerSide,
            .loops = true,
            .then = [this] { popOut("wenduji"); },
            .next = next});
}

void PanStageView::askToFryOnion(const Nodes& spatula, const std::string& clip, const std::string& halfClip,
                                 GAME_STEP next) {
  // Raw and fried onion are separate nodes, swapped when the stirring is done.
  const auto brown = [this] {
    conceal("chaoguo/yangcong*");
    reveal("chaoguo/yangcong_shu*");
  };
  askToStir({.tool = spatula, .covers = "chaoguo", .clip = clip, .halfClip = halfClip, .then = brown, .next = next});
}

Node& PanStageView::loadSpatula(const std::string& file, Vec2 at, float scale) {
  sounds().playEffect(kPlopSound);
  // As a child of the dragged copy the food follows the finger, and its position counts from the
  // copy.
  Node& food = *getDropingView()->addChild(create<Sprite>(file));
  food.setPosition(at);
  food.setScale(scale);
  return food;
}

void PanStageView::cutClipsShort() {
  // Removing the node is enough to end the clip; what was covered has to be revealed by the
  // caller.
  for (Node* clip : layout().children("clip")) clip->removeFromParent();
}

}  // namespace game
