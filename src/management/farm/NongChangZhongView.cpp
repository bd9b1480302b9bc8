/*
 * Wires the seed popup so that pressing a seed offers it for the chosen plot, and narrows the
 * choice to the first seed while the main tutorial runs.
 */
#include "management/farm/NongChangZhongView.h"

#include "management/farm/NongChangManager.h"
#include "management/progress/ChengJiuManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr int kOpeningStep = 17;
constexpr int kFirstSeedStep = 18;

}  // namespace

NongChangZhongView::NongChangZhongView()
    : LandShopView(farm(), {.icons = "cai", .achievement = CHENGJIU_SEEDS_PLANTED, .tasks = RENWU_PLANT}) {}

int NongChangZhongView::getZhong(int kind) {
  return farm().produce(kind).price;
}

void NongChangZhongView::onRun() {
  loadPopup("vx_csb/VX_zhongzhi.csb");
  addXinXi();
  addButton("close", [this] { close(); }, {.pop = 0, .onPress = [] { return !tutorial().isRunning(); }});
  for (Node* seed : ui("cai").children()) {
    const bool isFirst = seed == &ui("cai/@0");
    // The order of the tests matters: pass() is reached only by a press on the first seed during
    // the tutorial.
    const auto mayPress = [isFirst] { return !tutorial().isRunning() || (isFirst && tutorial().pass(kFirstSeedStep)); };
    // A seed's tag is its crop kind, the same number that getZhong() takes.
    addButton(*seed, [this, kind = seed->tag()] { offer(kind); }, {.pop = 0, .onPress = mayPress});
  }
  after(0.5f, [this] { addXinShou(); });
}

void NongChangZhongView::addXinShou() {
  if (tutorial().advance(kOpeningStep, kFirstSeedStep)) tutorial().addStep(ui("cai/@0"));
}

}  // namespace game
