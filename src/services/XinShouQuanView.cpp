#include "services/XinShouQuanView.h"

#include "engine/widgets/Label.h"
#include "services/LanguageManager.h"

namespace game {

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
  // A bubble that would hang below the window gives way to the one above the ring.
  Node& wanted = ui("duihua" + std::to_string(bubble));
  Node& speech = wanted.windowBox().y < 0 ? ui("duihua1") : wanted;
  speech.at("next").setVisible(arrow);
  speech.at<Label>("info").setText(translate(textKey));
  speech.setVisible(true);
  speech.setScale(0);
  speech.run(sequence({delay(0.25f), scaleTo(0.25f, 1, Ease::BackOut)}));
}

}  // namespace game
