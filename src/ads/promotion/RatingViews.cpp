/*
 * Builds the two ways of asking for a rating. The button calls the host and then reports the
 * click, while the prompt saves its record and closes whichever of its three buttons is tapped.
 */
#include "ads/promotion/RatingViews.h"

#include "ads/SDKManager.h"
#include "ads/promotion/PromotionView.h"
#include "ads/server/Reports.h"
#include "services/LanguageManager.h"
#include "state/LocalManager.h"

namespace game {

void RateUsView::onRun() {
  setUINode(addChild(ReaderManager::getActionNodeFromStudio("rateus/rateus.csb", ALIGN_RIGHT_BOTTOM, SCALE_FIT, true,
                                                            kPromotionSize)));
  const LANGUAGE_TYPE language = LanguageManager::getInstance()->getCurrentLanguage();
  // Any other language keeps the picture that the layout came with.
  if (language == LANGUAGE_CHINESE) ui<Sprite>("common").setImage("rateus/pingjia_zhongwen.png");
  if (language == LANGUAGE_ENGLISH) ui<Sprite>("common").setImage("rateus/pingjia_yingwen.png");
  const auto rate = [] {
    SDKManager::getInstance()->onCommon();
    KWRateUsManager::getInstance()->onClickRateUsHttp();
  };
  addButton("common", rate, kQuietButton);
}

void PingFenView::onRun() {
  loadPopup("qmb_csb/pingfen.csb");
  useEnglishArt(ui<Sprite>("biaoti"), "qmb_pingfen/w_yingwen_1.png");
  useEnglishArt(ui<Sprite>("neirong"), "qmb_pingfen/w_yingwen_2.png");
  useEnglishArt(ui<Sprite>("queren"), "qmb_pingfen/w_yingwen_3.png");
  useEnglishArt(ui<Sprite>("quxiao"), "qmb_pingfen/w_yingwen_4.png");
  const auto saveAndClose = [this] {
    saves().writeLocal_PingFen();
    close();
  };
  // The flag is set before saveAndClose, so that it already stands when the record is written. The
  // handler holds its own copy of saveAndClose, since the local one is gone by the time of a tap.
  addButton("queren", [saveAndClose] {
    SDKManager::getInstance()->onCommon();
    PingFenManager::getInstance()->setIsPingFen(true);
    saveAndClose();
  });
  addButton("quxiao", saveAndClose);
  addButton("close", saveAndClose);
}

}  // namespace game
