/*
 * Shows the grow time before and after an upgrade and takes the payment. onRun() loads the layout,
 * which addInfo() then fills; the confirm button leads to buy(). While the tutorial runs, closing
 * is blocked and confirming depends on its step.
 */
#include "management/land/ShengJiXinXiView.h"

#include "engine/widgets/Label.h"
#include "management/economy/GouMaiView.h"
#include "management/economy/JinBiManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr int kConfirmStep = 23;

}  // namespace

void ShengJiXinXiView::onRun() {
  loadPopup("vx_csb/ui_shengji_xinxi.csb");
  addButton("close", [this] { close(); }, {.pop = 0, .onPress = [] { return !tutorial().isRunning(); }});
  // Outside the tutorial the first test suffices and pass() is not called.
  addButton("queding", [this] { buy(); },
            {.pop = 0, .onPress = [] { return !tutorial().isRunning() || tutorial().pass(kConfirmStep); }});
  after(0.5f, [this] { addXinShou(); });
}

void ShengJiXinXiView::addInfo(int price, int timeNow, int timeAfter, Node* node, std::function<void()> callback) {
  price_ = price;
  coinTarget_ = node;
  callback_ = std::move(callback);
  ui<Label>("shijian1").setNumber(timeNow);
  ui<Label>("shijian2").setNumber(timeAfter);
  ui<Label>("queding/num").setNumber(price);
  // The grey picture does not disable the button; buy() still leaves the decision to
  // payOrRefuse().
  if (JinBiManager::getInstance()->getJinBi() < price)
    ui<Sprite>("queding").setImage("VX/UI/qianwangtishi/jbanniuhui.png");
}

void ShengJiXinXiView::addXinShou() {
  if (tutorial().getXinShouIndex() == kConfirmStep) tutorial().addStep(ui("queding"));
}

void ShengJiXinXiView::buy() {
  // The target is held weakly, so if it is gone the button stands in. The popup closes whether or
  // not the payment succeeds.
  payOrRefuse(price_, coinTarget_ ? *coinTarget_ : ui("queding"), callback_);
  close();
}

}  // namespace game
