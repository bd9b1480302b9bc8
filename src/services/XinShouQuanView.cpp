/*
 * Shows the tutorial's ring and, on request, one of four speech bubbles beside it. Loading hides
 * all the bubbles and fades the ring in; addQuan then chooses a bubble and fills it. The view must
 * be in position before addQuan is called, because the choice depends on where the bubbles lie in
 * the window.
 */
#include "services/XinShouQuanView.h"

#include <array>

#include "engine/widgets/Label.h"
#include "services/LanguageManager.h"

namespace game {
namespace {

bool fitsWindow(const Node* bubble) {
  const Rect box = bubble->windowBox();
  const Size window = director().windowSize();
  return box.x >= 0 && box.y >= 0 && box.right() <= window.width && box.top() <= window.height;
}

}  // namespace

void XinShouQuanView::onRun() {
  loadUI("vx_csb/xinshou.csb", ALIGN_NONE, SCALE_FIT);
  for (const char* bubble : {"duihua1", "duihua2", "duihua3", "duihua4"}) ui(bubble).setVisible(false);
  for (Node* ring : layout().children("bg")) {
    ring->setOpacity(0);
    ring->run(fadeTo(0.25f, 255));
  }
}

void XinShouQuanView::addQuan(const std::string& textKey, int bubble, bool ring, bool arrow) {
  for (Node* part : layout().children("bg")) part->setVisible(ring);
  if (bubble == 0) return;
  // A bubble that would leave the window gives way to the one above the ring, or to the one on its left.
  const std::array choices{&ui("duihua" + std::to_string(bubble)), &ui("duihua1"), &ui("duihua2")};
  // The first that fits wins: a request for 3 tries duihua3, duihua1, then duihua2. If none fits,
  // the requested one is used anyway.
  const auto fitting = std::ranges::find_if(choices, fitsWindow);
  Node& speech = fitting == choices.end() ? *choices[0] : **fitting;
  speech.at("next").setVisible(arrow);
  speech.at<Label>("info").setText(translate(textKey));
  speech.setVisible(true);
  // Only after the fit test, which needs the full-size box.
  speech.setScale(0);
  speech.run(sequence({delay(0.25f), scaleTo(0.25f, 1, Ease::BackOut)}));
}

}  // namespace game
