/*
 * Fills the ranch's animal shops, where each animal in the popup is a button that offers the kind
 * given by its node tag.
 */
#include "management/ranch/MuChangDongWuViews.h"

#include "management/progress/ChengJiuManager.h"
#include "management/ranch/MuChangManager.h"

namespace game {

MuChangDongWu1View::MuChangDongWu1View()
    : LandShopView(ranch(), {.icons = "dongwu", .achievement = CHENGJIU_ANIMALS_BOUGHT, .tasks = RENWU_BUY_ANIMAL}) {}

// An unknown kind lands on the table's entry for no animal, which costs 0.
int MuChangDongWu1View::getDongWu(int kind) {
  return ranch().produce(kind).price;
}

void MuChangDongWu1View::build(const std::string& file) {
  loadPopup(file);
  addXinXi();
  addButton(
      "close", [this] { close(); }, kQuietButton);
  for (Node* animal : ui("dongwu").children()) {
    addButton(
        *animal, [this, kind = animal->tag()] { offer(kind); }, kQuietButton);
  }
}

}  // namespace game
