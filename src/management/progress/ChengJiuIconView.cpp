/*
 * Builds one achievement's entry from a record fetched by icon number. The number of completed
 * tiers decides the stars, the medal and which tier's text and progress are shown.
 */
#include "management/progress/ChengJiuIconView.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "management/progress/ChengJiuManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"

namespace game {

void ChengJiuIconView::addIcon() {
  setAnchor({0.5f, 0.5f});
  loadUI("vx_csb/ui_chengjiu_icon.csb", ALIGN_NONE, SCALE_NONE);
  setIconContentSize(586, 160);

  const ChengJiuManager& achievements = *ChengJiuManager::getInstance();
  const CHENGJIU_TYPE achievement = achievements.getChengJiu(getIconNum());
  const int completed = achievement.completedTiers();
  // Stars are tagged from 1: with 2 tiers completed, tags 1 and 2 show.
  for (Node* star : ui("xing").children()) star->setVisible(star->tag() <= completed);
  Sprite& medal = ui<Sprite>("jiangbei/icon");
  medal.setVisible(completed > 0);
  if (completed > 0) medal.setImage("VX/UI/chengjiu/jiangpai_" + std::to_string(completed) + ".png");

  // The completed count is also the index of the next tier: 1 completed selects tiers[1], the
  // second. When all are done, the minimum keeps the index on the last tier.
  const CHENGJIU_TYPE::Tier& tier = achievement.tiers[std::min(completed, CHENGJIU_TYPE::kTiers - 1)];
  ui<Label>("info").setText(translate(tier.textKey));
  ui<LoadingBar>("jindu/bar").setFraction(tier.progress, tier.goal);
  // With no goal left, the bar goes and the text moves to a new height.
  if (completed == CHENGJIU_TYPE::kTiers) {
    ui("jindu").setVisible(false);
    ui("info").setY(-16.5f);
  }

  const bool isNew = achievements.isNew(achievement.id);
  ui("new").setVisible(isNew);
  if (isNew) particles().addNodeParticle("VX/UI/chengjiu/xing.plist", ui("jiangbei"));
}

}  // namespace game
