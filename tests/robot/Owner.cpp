/*
 * Runs the restaurant from what the screen shows, one small action per call of playALittle, which
 * playUntil repeats. Each round deals with the first thing that applies: the host, promotions,
 * loading, a tutorial ring, cooking, a popup, and last the place it is in. The warehouse writes
 * the list of plantings, the lands and their shops work it off, and moveOn picks the next place. A
 * purchase spans several rounds: onPaying_ is set when the price is asked for and consumed by
 * answer when the price popup is up.
 */
#include "robot/Owner.h"

#include <utility>

#include "app/RootLayers.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "robot/Cook.h"
#include "robot/Pupil.h"

namespace robot {

// What differs between farm and ranch, so that the same code works both. A land is told apart by
// its address, so pass it by reference and never copy it.
struct Owner::Land {
  const char* view;
  const char* hudButton;
  const char* grounds;
  const char* goods;        ///< The shop's container of seeds or animals.
  std::vector<int> yields;  ///< The ingredient that each of those gives, in the order of their tags.
};

// Position gives the tag in the shop, counted from 1: on the ranch, ingredient 9 stands fourth and
// so has tag 4.
const Owner::Land Owner::kFarm{"NongChangView", "nongchang", "tian", "cai", {1, 2, 3, 4, 5, 7, 14, 15, 16, 17}};
const Owner::Land Owner::kRanch{"MuChangView", "muchang", "di", "dongwu", {12, 13, 11, 9, 10, 6, 8}};

namespace {

/// Long enough to grow a burger in a single pen and cook it.
constexpr int kStuckAfterFrames = 60 * 60 * 15;
// What one planting is reckoned to bring in when a shortage is turned into plantings.
constexpr int kHarvest = 10;
// Below this much gold it buys nothing for a plot and turns to the piggy bank.
constexpr int kDearestAnimal = 250;
/// With this much it buys any plot, pen or upgrade, and can still pay for what goes into them.
constexpr int kGoldToImprove = 2000;
// Ranch plots with this tag or a higher one are the ponds.
constexpr int kFirstPond = 5;

bool livesInPond(int ingredient) {
  return ingredient == 6 || ingredient == 8;
}

int numberOn(const Node& node, std::string_view path) {
  return std::stoi(node.at<Label>(path).text());
}

/// The dish or ingredient that a picture such as "xuqiu_7.png" shows.
int pictured(const Node& node, std::string_view path) {
  const std::string& file = node.at<Sprite>(path).image();
  // Reads from after the last underscore, and stoi stops at the dot: "xuqiu_7.png" gives 7.
  return std::stoi(file.substr(file.rfind('_') + 1));
}

Node* onHud(std::string_view name) {
  return findShown(director().scene()->at(game::kHudName), name);
}

int gold() {
  return numberOn(*onHud("xinxi"), "jinbi/num");
}

/// Taps it if it is there, and gives the game time to answer.
bool press(const Node* node, double seconds = 0.6) {
  // Accepts null, so callers can hand over the result of a search unchecked; the answer tells
  // whether a tap was made.
  if (!node || !node->isShown()) return false;
  const Spot spot = *node;
  // A gift box that flies by would take the tap.
  const Weak<Node> gift = game::MainLayer::getInstance()->find("@0/liwuhe");
  waitUntil([&] { return !gift || !gift->windowBox().contains(spot); });
  tap(spot);
  wait(seconds);
  return true;
}

const Node& layoutOf(const Node& view) {
  return dynamic_cast<const game::BaseView&>(view).layout();
}

/// The popup that would get the next touch, or null.
Node* frontPopup() {
  for (Layer* layer : touchOrder(*director().scene())) {
    if (layer->child("grayLayer")) return layer;
  }
  return nullptr;
}

/// Wins any care game, by passing its tool over the whole window.
void scrub(const Node& tool) {
  const Size window = director().windowSize();
  constexpr int kRows = 24;
  down(tool);
  for (int row = 0; row <= kRows; ++row) {
    // Even rows run from side 0 to 1 and odd ones back, so each row starts on the side where the
    // last one ended.
    for (const int side : {row % 2, 1 - row % 2}) {
      glide(window.at({static_cast<float>(side), static_cast<float>(row) / kRows}), 0, window.height / kRows);
    }
  }
  up();
}

void showOff(const std::string& label) {
  if (onMoment) onMoment(label);
}

}  // namespace

void Owner::playUntil(const std::function<bool()>& condition) {
  for (int since = framesPlayed(), last = served_; !condition(); playALittle()) {
    // A newly served customer restarts the count; nothing else does, however busy the robot is.
    if (std::exchange(last, served_) != served_) since = framesPlayed();
    if (framesPlayed() - since < kStuckAfterFrames) continue;
    const Node* front = frontPopup() ? frontPopup() : game::MainLayer::getInstance()->getUINode();
    const std::string step = currentMoment().view ? " at step " + std::to_string(currentMoment().step) : "";
    throw Stuck("nobody is served any more, in " + (front ? className(*front) : "an empty scene") + step);
  }
}

void Owner::playALittle() {
  if (attendHost()) return wait(0.2);
  closePromotions();
  const Node* scene = game::MainLayer::getInstance()->getUINode();
  if (!scene || isLoading()) return wait(0.2);
  Node* popup = frontPopup();
  // A ring may lie on a popup or behind it, so when there are both they take turns.
  ringHadItsTurn_ = tutorialRing() && !(popup && ringHadItsTurn_);
  if (ringHadItsTurn_) return followRing();
  // The result popup is excepted, so that it gets closed by answer below and not left to the cook.
  if (currentMoment().view && !findByClass("ZhiZuoJiaBeiView")) return cookALittle();
  const std::string& place = className(*scene);
  if (popup) {
    answer(*popup);
  } else if (place == "HomeView") {
    press(findShown(*scene, "start"));
  } else if (place == "CanTingView") {
    runRestaurant(*scene);
  } else if (place == "CangKuView") {
    fetchIngredients(layoutOf(*scene));
  } else if (place == kFarm.view || place == kRanch.view) {
    workOn(place == kFarm.view ? kFarm : kRanch, layoutOf(*scene));
  }
  wait(0.2);
}

void Owner::answer(Node& popup) {
  const std::string& name = className(popup);
  const auto choose = [&popup](std::initializer_list<const char*> buttons) {
    // Stops at the first button that could be pressed, so the order of the names is the order of
    // preference.
    return std::ranges::any_of(buttons, [&popup](const char* button) { return press(findShown(popup, button)); });
  };
  // A care game is known by its tool, whatever the popup's class, so this goes before the tests by
  // name.
  for (const char* tool : {"shachongji", "saozhu", "yaogan"}) {
    if (const Node* found = findShown(popup, tool)) return scrub(*found);
  }
  if (name == "NongChangZhongView" || name.starts_with("MuChangDongWu")) {
    shopIn(name == "NongChangZhongView" ? kFarm : kRanch, layoutOf(popup));
  } else if (onPaying_ && (name == "GouMaiView" || name == "ShengJiXinXiView")) {
    // Emptied before it is called, so one intention confirms one price. A price popup that comes
    // up without it falls to the last branch, where closing is tried first.
    std::exchange(onPaying_, nullptr)();
    choose({"queding"});
  } else if (name == "CangKuKuaiSuView" || (name == "CunQianGuanView" && std::exchange(wantsPiggyBank_, false))) {
    // The piggy bank gets here only when workOn asked for it; the test clears the wish, so the
    // next time it is closed like other popups.
    choose({"shipin"});
  } else {
    if (name == "ShengJiView") showOff("level-up");
    choose({"close", "quxiao", "ok", "jixu", "queding"});
  }
}

// The restaurant.

void Owner::runRestaurant(const Node& scene) {
  const Node& room = layoutOf(scene);
  const std::vector<Node*> rows = layoutOf(*findByClass("CanTingCanView")).at("can").children();
  const Node& counter = **std::ranges::find_if(rows, &Node::isVisible);
  const Node* soldOut = nullptr;
  bool isAnyoneEating = false;
  for (const Node* customer : room.at("guke").children()) {
    const Node* bubble = customer->find("xuqiu_view/xuqiu");
    // A customer without a bubble is taken to be eating.
    isAnyoneEating = isAnyoneEating || !bubble;
    const Node* plate = bubble ? counter.childByTag(pictured(*bubble, "icon")) : nullptr;
    // Serves one customer and returns, as the nodes read here may be out of date afterwards.
    if (plate && numberOn(*plate, "num") > 0) return serve(*plate, *customer, room);
    if (plate && !soldOut) soldOut = plate;
  }
  if (!isAnyoneEating) press(soldOut);  // They pay as they leave.
}

void Owner::serve(const Node& plate, const Node& customer, const Node& room) {
  const auto distance = [seat = customer.windowPosition()](const Node* table) {
    return (table->at("zhuozi").windowPosition() - seat).length();
  };
  // The table whose zhuozi lies nearest to the customer is taken as theirs.
  const Spot table = std::ranges::min(room.at("zhuozi").children(), {}, distance)->at("zhuozi");
  down(plate);
  steer(table, {-0.3f, 0.3f});
  // A copy that is hidden while still in hand means that the customer took the dish. It has to be
  // checked before the finger lifts.
  if (draggedCopy() && !draggedCopy()->isVisible()) ++served_;
  up();
  waitUntil([] { return !draggedCopy(); }, 1);
}

// The warehouse.

void Owner::fetchIngredients(const Node& shelves) {
  if (press(&shelves.at("zhizuo/zhizuo"))) return;
  std::vector<int> unticked;
  // Rebuilt from the shelves on each visit, so earlier miscounts do not last.
  toPlant_.clear();
  for (const Node* slot : shelves.at("zhizuo/xuqiu").children()) {
    if (!slot->isShown() || slot->at("dui").isVisible()) continue;
    const int ingredient = unticked.emplace_back(pictured(*slot, "cailiao"));
    const int lacking = numberOn(*slot, "num") - numberOn(*shelves.at("shuliang").childByTag(ingredient), "@0");
    // Rounds up: lacking 10 gives one planting, lacking 11 gives two.
    if (lacking > 0) toPlant_[ingredient] = (lacking + kHarvest - 1) / kHarvest;
  }
  // Ticks nothing until the stock covers all that is still unticked; a single shortage sends it
  // off to the lands first.
  if (unticked.empty() || !toPlant_.empty()) return moveOn();
  press(shelves.at("cailiao").childByTag(unticked.front()), 0);
}

// The farm and the ranch.

int Owner::nextFrom(const Land& land) const {
  // Follows the order of yields, not of the list. 0 can mean "nothing" because neither land yields
  // an ingredient 0.
  const auto wanted = std::ranges::find_if(land.yields, [this](int id) { return toPlant_.contains(id); });
  return wanted == land.yields.end() ? 0 : *wanted;
}

void Owner::workOn(const Land& land, const Node& ground) {
  // Back on the grounds, an intention left from a purchase that never came to a price is dropped,
  // lest it confirm some later one.
  onPaying_ = nullptr;
  if (improve(ground)) return;
  const int ingredient = nextFrom(land);
  const Node* vacant = nullptr;
  // The mark is worked out anew from the plots, since what grew at the last visit may be ripe by
  // now.
  growing_.erase(&land);
  for (const Node* plot : ground.at(land.grounds).children()) {
    const Node& marker = *ground.at("jindu").childByTag(plot->tag());
    if (press(&marker.at("shouhuo"), 0.3)) return;
    if (marker.isVisible()) growing_.insert(&land);
    // On the farm any plot will do. On the ranch ingredient 8 needs tag 5 or above, while 9 needs
    // one below 5.
    const bool suits = &land == &kFarm || livesInPond(ingredient) == (plot->tag() >= kFirstPond);
    // The last plot that suits wins, as the loop goes on to look for harvests.
    if (suits && !marker.isVisible() && !ground.at("jiesuo").childByTag(plot->tag())->isVisible()) vacant = plot;
  }
  if (ingredient != 0 && vacant) {
    wantsPiggyBank_ = gold() < kDearestAnimal;
    press(wantsPiggyBank_ ? onHud("cunqianguan") : vacant);
    return;
  }
  // While this grows it starts the other land, unless that is busy too.
  const Land& other = &land == &kFarm ? kRanch : kFarm;
  if (nextFrom(other) != 0 && !growing_.contains(&other)) {
    press(onHud(other.hudButton));
  } else if (!growing_.contains(&land)) {
    moveOn();
  } else {
    wait(0.8);
  }
}

// True means that something was pressed, and workOn then leaves the rest for a later round.
bool Owner::improve(const Node& ground) {
  const Node* offer = nullptr;
  const bool isUpgrading = ground.at("shengji").isVisible();
  for (const Node* sign : ground.at(isUpgrading ? "shengji" : "jiesuo").children()) {
    const bool hasPrice =
        isUpgrading ? sign->at("jinbi").isVisible() : dynamic_cast<const Sprite&>(*sign).image().ends_with("jin.png");
    if (sign->isVisible() && hasPrice) offer = sign;
  }
  const bool isRich = gold() >= kGoldToImprove;
  if (isRich && offer) {
    // Does nothing when called, but being set is what lets answer confirm the price; an upgrade
    // takes nothing off the list.
    onPaying_ = [] {};
    return press(offer);
  }
  // With nothing to buy, or too little gold, it leaves the upgrade mode, or planting would never
  // get its turn.
  if (isUpgrading) return press(onHud("shengji_guanbi"));
  const Node* upgrades = onHud("shengji");
  return isRich && upgrades && upgrades->at("tanhao").isVisible() && press(upgrades);
}

void Owner::shopIn(const Land& land, const Node& shop) {
  const int ingredient = nextFrom(land);
  const auto kind = static_cast<int>(std::ranges::find(land.yields, ingredient) - land.yields.begin()) + 1;
  if (gold() < kDearestAnimal || !press(shop.at(land.goods).childByTag(kind))) {
    press(&shop.at("close"));
    return;
  }
  // The list is shortened only once the price popup appears, so a tap on an animal or seed that
  // leads nowhere costs no planting.
  onPaying_ = [this, ingredient] {
    // Erased at zero, because nextFrom asks only whether the key is there.
    if (--toPlant_[ingredient] <= 0) toPlant_.erase(ingredient);
  };
}

void Owner::moveOn() {
  for (const Land* land : {&kRanch, &kFarm}) {
    // The ranch is tried first, be it for planting or for harvest, then the farm. A button that is
    // not shown makes press fail, and the search goes on.
    if ((nextFrom(*land) != 0 || growing_.contains(land)) && press(onHud(land->hudButton))) return;
  }
  press(onHud("canting"));
}

void playGame() {
  // A new Owner has an empty list; it fills on the first visit to the warehouse.
  Owner().playUntil([] { return findByClass("TongGuanView") != nullptr; });
  wait(1);
  showOff("cleared");
}

}  // namespace robot
