/*
 * Runs the tool shelves on a made-up page of tools and checks dragging, tapping, locks, effects,
 * paging and cooking steps. The Shelf template adds the same content and hooks to whichever view
 * it derives from. The view picks the tool under the finger, and the hooks note it in a list and
 * pass the touch back to the view's own drag functions. Tests therefore compare that list with the
 * expected order of events. show() launches the scene, adds the shelf and calls initTool() before
 * any touch.
 */
#include "ads/RewardVideoViews.h"
#include "app/bar/ButtonLayer.h"
#include "framework/shelf/MoveToolView.h"
#include "kitchen/StepToolView.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Three pages with a row of tools each. It notes what its hooks are told.
template <class Base>
struct Shelf : Base {
  std::vector<std::string> events;

  // Every page uses the same names, so the page number is part of the path.
  Node& tool(const std::string& name, int page = 1) const {
    return this->ui("tool/tool" + std::to_string(page) + "/" + name);
  }

  void onRun() override {
    // Comes first, since the rest is added to layout(). The explicit "this" is needed throughout
    // because the base class depends on the template parameter.
    this->setUINode(this->addChild(create<Node>()));
    add(this->layout(), "bg", 0, {605, 130}, "common/hui.png").setSize({1210, 260});
    Node* pages = this->layout().addChild(create<Node>());
    pages->setName("tool");
    for (int page = 1; page <= 3; ++page) {
      Node* panel = pages->addChild(create<Node>());
      panel->setName("tool" + std::to_string(page));
      // Pages stand side by side, each 1210 wide.
      panel->setX(1210.f * static_cast<float>(page - 1));
      add(*panel, "yingzi", 1, {300, 110}, "common/page_n.png");
      add(*panel, "coin", 1, {300, 150});
      // Lies right on top of the coin. A touch at (300, 150) must pass through it to the coin.
      add(*panel, "noclick", 0, {300, 150}, "common/duigou.png");
      add(*panel, "icon_shu", 3, {500, 150});  // Locked behind a video.
      for (const auto& [box, x] : {std::pair{"a", 700.f}, {"b", 900.f}}) {
        // The open and the closed picture of a box share one place. Their tags, 4 and 5, are what
        // boxed() goes by.
        add(*panel, box + std::string("_kai"), 4, {x, 150}, "common/mainbtn_music_on.png");
        add(*panel, box + std::string("_guan"), 5, {x, 150}, "common/mainbtn_music_off.png");
      }
    }
  }
  static Node& add(Node& parent, const std::string& name, int tag, Vec2 at, const char* file = "VX/UI/jb.png") {
    Node& node = *parent.addChild(create<Sprite>(file));
    node.setName(name);
    node.setTag(tag);
    node.setPosition(at);
    return node;
  }

  bool onToolDropBegan(const Touch& touch) override {
    // Boxes refuse to be dragged, so a touch on one can still become a tap.
    if (boxed(*this->getClickNode())) return false;
    events.push_back("take " + this->getClickNode()->name());
    // The dropped node has to be set before onDropBegin() starts the drag.
    this->setDropNode(this->getClickNode());
    this->onDropBegin(touch);
    return true;
  }
  void onToolDropMoved(const Touch& touch) override { this->onDropMove(touch); }
  void onToolDropEnded(const Touch& touch) override {
    events.emplace_back("drop");
    this->onDropEnd(touch);
  }
  void onToolClick(const Touch& /*touch*/) override {
    events.push_back("tap " + this->getClickNode()->name());
    if (boxed(*this->getClickNode())) this->onDecodeHeZiState(this->getClickNode());
  }
  static bool boxed(const Node& node) { return node.tag() >= 4; }
};

using testing::ElementsAre;

class ToolShelf : public GameTest {
 protected:
  template <class View = Shelf<ToolView>>
  View& show() {
    launchInto(SCENE_DITU);
    View& shelf = *MainLayer::getInstance()->addChild(create<View>());
    shelf.initTool();
    return shelf;
  }
};

TEST_F(ToolShelf, ATouchDragsAToolAtOnceAndTheButtonBarMakesWay) {
  auto& shelf = show();
  const Node& gearMenu = *buttonBar().homeButton().parent();
  down(shelf.tool("coin"));
  glide({600, 400});
  wait(0.4);
  EXPECT_EQ(draggedCopy()->position(), (Vec2{600, 400}));
  // The gear menu slides 320 units out to the left during a drag and returns after it.
  EXPECT_FLOAT_EQ(gearMenu.position().x, 48 - 320);
  up();
  wait(0.4);
  EXPECT_FLOAT_EQ(gearMenu.position().x, 48);
  EXPECT_THAT(shelf.events, ElementsAre("take coin", "drop"));
  EXPECT_EQ(timesPlayed("click_btn.mp3"), 0);
}

TEST_F(ToolShelf, ATapMayWanderFiftyUnitsAndNeverPicksAShadow) {
  auto& shelf = show();
  // With dragging off, a touch can end only as a tap or as nothing.
  shelf.setDropType(TOOL_DROP_NEVER);
  drag({300, 150}, {351, 150});
  // Hits the shadow below the coin, which is never picked.
  tap({300, 100});
  EXPECT_THAT(shelf.events, ElementsAre());
  // The limit holds for each axis by itself: 50.9 across and 50 up still make a tap, while the 51
  // across above did not.
  drag({300, 150}, {350.9f, 200});
  EXPECT_THAT(shelf.events, ElementsAre("tap coin"));
}

TEST_F(ToolShelf, OneBoxIsOpenAtATime) {
  auto& shelf = show();
  // Tapping "b" opens it, tapping "a" opens that and closes "b", and a second tap on "a" leaves
  // both closed.
  for (const auto& [x, open] : {std::pair{900.f, "b"}, {700.f, "a"}, {700.f, ""}}) {
    tap({x, 150});
    for (const std::string box : {"a", "b"}) {
      EXPECT_EQ(shelf.tool(box + "_kai").isVisible(), box == open) << box << " after " << x;
      EXPECT_EQ(shelf.tool(box + "_guan").isVisible(), box != open) << box << " after " << x;
    }
  }
}

TEST_F(ToolShelf, ALockedToolIsFreedOnlyByAWholeVideo) {
  auto& shelf = show();
  Node& locked = shelf.tool("icon_shu");
  ASSERT_TRUE(locked.child(RewardVideoLockView::kName));
  // A locked tool cannot be dragged, so this leaves no event.
  drag(locked, {500, 400});
  tap(locked);
  closeVideoEarly();
  wait(2);
  EXPECT_TRUE(locked.child(RewardVideoLockView::kName));
  tap(locked);
  watchVideo();
  EXPECT_FALSE(locked.child(RewardVideoLockView::kName));
  // Neither the drag nor the taps that led to a video reached the hooks.
  EXPECT_THAT(shelf.events, ElementsAre());
  drag(locked, {500, 400});
  EXPECT_THAT(shelf.events, ElementsAre("take icon_shu", "drop"));
}

TEST_F(ToolShelf, ToolsComeBackFromTheirEffects) {
  auto& shelf = show();
  shelf.setDropType(TOOL_DROP_NEVER);
  Node& coin = shelf.tool("coin");
  const Node& shadow = shelf.tool("yingzi");
  // Makes the coin the clicked node, on which the effects below work.
  tap(coin);
  shelf.onToolClickJump();
  wait(0.25);
  EXPECT_NEAR(coin.position().y, 200, 1);
  EXPECT_FALSE(shadow.isVisible());
  // Starts the jump again in mid-air. The coin must still land at 150, not at the height where the
  // second jump began.
  shelf.onToolClickJump();
  wait(0.6);
  EXPECT_NEAR(coin.position().y, 150, 0.01);
  EXPECT_TRUE(shadow.isVisible());

  const std::function<void()> effects[] = {[&] { shelf.onToolClickMove(); }, [&] { shelf.onToolClickShake(); },
                                           [&] { shelf.onToolClickDropMove(); },
                                           [&] { shelf.onForeverJumpTool("coin", true); }};
  // Set by hand, as no drag has done it.
  shelf.setDropNode(&coin);
  for (const auto& effect : effects) {
    effect();
    wait(0.25);
    // Some effects lift the tool and others tilt it, so either counts as a sign that one is
    // running.
    EXPECT_TRUE(coin.position().y > 179 || coin.rotation() < -7);
    // Has to end every one of the effects, the endless jump included, and put back place, angle
    // and shadow.
    shelf.onToolClickDropMoveEnd();
    wait(0.1);
    EXPECT_EQ(coin.position(), (Vec2{300, 150}));
    EXPECT_EQ(coin.rotation(), 0);
    EXPECT_TRUE(shadow.isVisible());
  }
}

TEST_F(ToolShelf, TakesNoTouchWhileItSlidesOrItsButtonsPopOut) {
  auto& shelf = show();
  shelf.addExitAction(TOOL_OUT_DOWN, true);
  wait(0.6);
  EXPECT_EQ(shelf.position(), (Vec2{0, -400}));
  EXPECT_FALSE(shelf.isVisible() || shelf.takesTouches());
  shelf.addComeAction(TOOL_IN_FROM_BELOW, true);
  wait(0.4);
  // Still sliding in after 0.4 s; touches are taken again once it has arrived, at 0.6 s.
  EXPECT_FALSE(shelf.takesTouches());
  wait(0.2);
  EXPECT_EQ(shelf.position(), Vec2{});
  EXPECT_TRUE(shelf.isVisible() && shelf.takesTouches());

  shelf.addTanChuBtn(shelf.ui("tool"));  // Three children.
  // The children pop out one after another: the first is there after 0.2 s, the second not yet.
  // Touches stay blocked at 1.15 s and are back at 1.25 s.
  wait(0.2);
  EXPECT_TRUE(shelf.ui("tool/tool1").isVisible());
  EXPECT_FALSE(shelf.ui("tool/tool2").isVisible());
  wait(0.95);
  EXPECT_FALSE(shelf.takesTouches());
  wait(0.1);
  EXPECT_TRUE(shelf.takesTouches());
  EXPECT_EQ(shelf.ui("tool/tool3").position().x, 2420);
}

struct PagedShelf : Shelf<MoveToolView> {
  void decodePage() override { events.push_back("page " + std::to_string(getCurrentPage())); }
};

TEST_F(ToolShelf, SwipesTurnPagesAndAPullTakesATool) {
  auto& shelf = show<PagedShelf>();
  shelf.setMaxPage(3);
  shelf.initPage(false);
  // The shelf opens on its last page, at -2 * 1210, and slides back to the first.
  EXPECT_EQ(shelf.ui("tool").position().x, -2420);
  wait(1.25);
  // Each pair is a swipe and the page it leads to. 172 units are too few to turn a page and 173
  // enough. Swiping beyond the first or the last page changes nothing.
  for (const auto& [swipe, page] : {std::pair{300, 1}, {-172, 1}, {-173, 2}, {-300, 3}, {-300, 3}, {173, 2}}) {
    drag({600, 50}, {600.f + static_cast<float>(swipe), 50});
    wait(0.3);
    EXPECT_EQ(shelf.ui("tool").position().x, (1 - page) * 1210) << swipe;
  }
  EXPECT_EQ(shelf.ui<Sprite>("pages/@1").image(), "common/page_c.png");
  EXPECT_EQ(shelf.ui("pages/@0").position(), (Vec2{605 - 42, 14}));

  down(shelf.tool("coin", 2));
  // 40 to the left and 59 up: the pages follow the finger, from -1210 to -1250, and no tool is
  // taken.
  glide({260, 209});
  EXPECT_FALSE(draggedCopy());
  EXPECT_EQ(shelf.ui("tool").position().x, -1250);
  // At 60 units up the pull takes the tool, and the pages slide back into place.
  glide({260, 210});
  wait(0.3);
  EXPECT_EQ(shelf.ui("tool").position().x, -1210);
  up();
  // Swipes that turned no page left no event.
  EXPECT_THAT(shelf.events, ElementsAre("page 1", "page 2", "page 3", "page 2", "take coin", "drop"));
}

struct StepShelf : Shelf<StepToolView> {
  void onToolClick(const Touch& /*touch*/) override {
    // One box moves the step on; any other tool counts as a wrong choice.
    getClickNode()->name() == "a_guan" ? changeStep(GAME_STEP{7}) : addClickNOAction(*getClickNode());
  }
  void decodeStep() override { events.push_back("step " + std::to_string(static_cast<int>(step))); }
};

TEST_F(ToolShelf, CanRunOnCookingSteps) {
  auto& shelf = show<StepShelf>();
  tap(shelf.tool("b_guan"));
  // The wrong tool plays its sound and adds no event, so "step 7" stands alone below.
  EXPECT_EQ(timesPlayed("cuowutishi.mp3"), 1);
  tap(shelf.tool("a_guan"));
  EXPECT_THAT(shelf.events, ElementsAre("step 7"));
}

}  // namespace
}  // namespace game
