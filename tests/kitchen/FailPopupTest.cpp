// The fail popup, opened on a view that is not a stage.
#include "kitchen/popups/ShiBaiView.h"
#include "management/economy/GouMaiView.h"
#include "support/GameTest.h"

namespace game {
namespace {

class FailPopup : public GameTest {
 protected:
  FailPopup() { launchInto(SCENE_DITU); }

  static void open() {
    auto* popup = create<ShiBaiView>(GAME_STEP{22});
    popup->addXinXi(100);
    UiLayer::getInstance()->addSUINode(popup);
    wait(0.6);
  }
};

// Gold or a video once paid for, the popup must not stay and ask again.
TEST_F(FailPopup, ASkipClosesItWhateverItsParent) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"gold",
       [] {
         tap(view<ShiBaiView>().ui("tiaoguo"));
         wait(0.6);
         tap(view<GouMaiView>().ui("queding"));
       }},
      {"video",
       [] {
         tap(view<ShiBaiView>().ui("chongzhi"));
         watchVideo();
       }},
  };
  for (const auto& [way, skip] : ways) {
    SCOPED_TRACE(way);
    open();
    skip();
    wait(1);
    EXPECT_FALSE(findView<ShiBaiView>());
  }
  EXPECT_EQ(saved("jinbi"), 900);
}

}  // namespace
}  // namespace game
