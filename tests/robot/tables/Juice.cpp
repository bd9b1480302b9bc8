/*
 * Holds the gestures for seven views. Which fruit is on show is not known when the tables are
 * built, so bringFruit, peelApple and skinGrape read visibility or opacity while they run. The
 * numbers of the four fruit tables, 342 to 358, fall between the two steps of GuoZhi2View, 341 and
 * 362.
 */
#include "robot/Cook.h"

namespace robot {
namespace {

/// Takes the one fruit that shows to its namesake under `place`.
Gesture bringFruit(const char* item, const char* fruits, const std::string& place) {
  // Captures by value, because the gesture outlives this call. When run, it needs a visible child
  // under `fruits`: one named "x", with "pen" as the place, gives the target "pen/x".
  return [=](Node& layout) {
    const std::vector<Node*> all = layout.at(fruits).children();
    bring(item, place + "/" + (*std::ranges::find_if(all, &Node::isVisible))->name())(layout);
  };
}

void peelApple(Node& layout) {
  if (!take(layout, "guapidao")) return;
  for (const Node* peel : layout.at("pi").children()) {
    // Only peels at full opacity are steered to, so those that have begun to fade are passed over.
    if (peel->opacity() == 255) steer(*peel, {-0.46f, 0.13f});
    if (peel == layout.find("pi/@5")) note("-during");
  }
  up();
}

void skinGrape(Node& layout) {
  down(layout.at("putao/putao"));
  for (const Node* skin : layout.at("putao/pi").children()) {
    const Spot middle = *skin;
    // At most six moves, from 0 to 5 units off the middle, and fewer once the opacity has dropped
    // to 250 or below. The limit ends the loop even if the skin never fades.
    for (int i = 0; i < 6 && skin->opacity() > 250; ++i) move(middle + Vec2{0, static_cast<float>(i)});
    note("-during");
  }
  up();
}

const StageTable kWashing("GuoZhi1View", {
                                             {336, bringFruit("panzi/*", "panzi", "pen")},
                                             {337, tapOn("kai")},
                                             {338, scrub("pen", 100)},
                                             {339, tapOn("guan")},
                                         });

const StageTable kBoard("GuoZhi2View", {
                                           {341, bring("panzi/*", "zhenban")},
                                           {362, bring("zhenban/*", "chengpin", game::kAtFinger)},
                                       });

const StageTable kApple("GuoZhiPingGuoView", {{342, peelApple}, {343, trace("xuanzhuan")}, {344, cut("jindu/*")}});
const StageTable kOrange("GuoZhiChongZiView", {{346, cut("jindu/*")}, {348, cut("jindu_ban")}});
const StageTable kStrawberry("GuoZhiCaoMeiView", {{352, cut("jindu/*")}});
const StageTable kGrape("GuoZhiPuTaoView", {{356, skinGrape}, {357, cut("jindu")}, {358, trace("jindu_he")}});

// 365 picks its target by the visible child of "panzi", but the item it brings is "panzi" itself,
// not a child as at 336.
const StageTable kJuicer("GuoZhi3View", {
                                            {364, tapOn("zhazhibei/gaizi")},
                                            {365, bringFruit("panzi", "panzi", "zhazhibei/shuiguo")},
                                            {368, scrub("zhuan", 200)},
                                        });

}  // namespace
}  // namespace robot
