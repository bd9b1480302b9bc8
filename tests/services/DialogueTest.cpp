/*
 * Follows a tutorial bubble from its entrance to its end: its picture gives way to text, taps on
 * the button it was made for do nothing, and its own xiayibu button replaces it with the ring
 * view.
 */
#include "app/HomeView.h"
#include "engine/widgets/Label.h"
#include "services/XinShouDuiHuaView.h"
#include "services/XinShouManager.h"
#include "services/XinShouQuanView.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Dialogue = GameTest;

TEST_F(Dialogue, TheChefSpeaksUntilHerBubbleIsTapped) {
  launchInto(SCENE_HOME, {{"xinshou", 33}});
  Node& start = *view<HomeView>().layout().child("start");
  auto& chef = *UiLayer::getInstance()->addChild(create<XinShouDuiHuaView>(&start));
  wait(1.1);
  EXPECT_EQ(chef.ui("ren").position(), Vec2{});
  EXPECT_EQ(chef.ui<Sprite>("duihua/duihua").image(), "qmb_ui_yingwen/wz.png");
  chef.addDuiHua("xinshou5");
  EXPECT_EQ(chef.ui<Label>("duihua/info").text(), "Finish tasks to earn extra coins!");
  EXPECT_TRUE(chef.ui("duihua/info").isShown());
  EXPECT_FALSE(chef.ui("duihua/duihua").isShown());

  // The bubble must hold this tap back from the button: neither a change of scene nor a ring may
  // follow.
  tap(start);
  wait(0.6);
  EXPECT_EQ(currentScene(), SCENE_HOME);
  EXPECT_FALSE(findView<XinShouQuanView>());
  tap(chef.ui("duihua/xiayibu"));
  wait(0.6);
  EXPECT_FALSE(findView<XinShouDuiHuaView>());
  EXPECT_EQ(view<XinShouQuanView>().position(), start.windowPosition());
}

}  // namespace
}  // namespace game
