// Real pixels, through the real renderer.
#include "engine/layout/Layout.h"
#include "engine/scene/Texture.h"
#include "engine/widgets/Label.h"
#include "services/SoundManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kBlack{0, 0, 0};

class Drawing : public GameTest {
 protected:
  // The size has to be set before startEngine(). It also fixes the 199 in pixel().
  Drawing() {
    options.size = {200, 200};
    startEngine();
    director().runScene(scene = create<Node>());
  }

  // The position is that of the block's centre: a 20 by 20 block at (20, 20) covers 10 to 30 on
  // both axes.
  static Sprite* addBlock(Node& parent, const Image& picture, Vec2 at, int z = 0) {
    Sprite* block = parent.addChild(create<Sprite>(Texture::fromImage(picture)), z);
    block->setPosition(at);
    return block;
  }
  // Scene coordinates count upwards from the bottom, image rows downwards from the top, so y = 0
  // is row 199. Each call takes a new shot and thus sees the latest changes.
  Color pixel(int x, int y) { return app().shot().at(x, 199 - y); }

  Node* scene;
};

TEST_F(Drawing, OrderClippingAndRotation) {
  // Added first but drawn last, because its z of 1 beats the 0 of the others. Among equals the
  // later one is on top: blue covers green between x = 15 and 25.
  addBlock(*scene, Image(20, 20, kRed), {20, 20}, 1);
  addBlock(*scene, Image(40, 40, kGreen), {20, 20});
  addBlock(*scene, Image(10, 40, kBlue), {20, 20});
  EXPECT_EQ(pixel(20, 20), kRed);
  EXPECT_EQ(pixel(20, 35), kBlue);
  EXPECT_EQ(pixel(5, 35), kGreen);

  Node* window = scene->addChild(create<Node>());
  window->setPosition({100, 10});
  window->setSize({20, 20});
  window->setClipsChildren(true);
  // Reaches from 70 to 150 across and up to y = 60, well beyond the window, which shows 100 to 120
  // by 10 to 30. The samples lie two units to either side of its right and top edges.
  addBlock(*window, Image(80, 80, kGreen), {10, 10});
  EXPECT_EQ(pixel(118, 28), kGreen);
  EXPECT_EQ(pixel(122, 28), kBlack);
  EXPECT_EQ(pixel(118, 32), kBlack);

  Image redOnTop(10, 60, kBlue);
  // The first 30 rows are the upper half, so red is on top until the block turns. Positive angles
  // turn clockwise, which brings red to the upper right.
  std::fill_n(redOnTop.pixels.begin(), 10 * 30, kRed);
  addBlock(*scene, redOnTop, {100, 120})->setRotation(45);
  EXPECT_EQ(pixel(115, 135), kRed);
  EXPECT_EQ(pixel(85, 105), kBlue);
  EXPECT_EQ(pixel(85, 135), kBlack);
}

TEST_F(Drawing, OpacityIsMultipliedDownTheTreeAndStaysEachNodesOwn) {
  Node* group = scene->addChild(create<Node>());
  Sprite* block = addBlock(*group, Image(20, 20, kRed), {20, 20});
  group->setOpacity(128);
  block->setOpacity(128);
  // 128/255 of 128/255 is about a quarter, which leaves 64 of 255 over black.
  EXPECT_NEAR(pixel(20, 20).r, 64, 2);
  EXPECT_EQ(block->opacity(), 128);
}

TEST_F(Drawing, TextStaysInsideItsBox) {
  const TextStyle style{.fontSize = 40, .color = kGreen, .box = {120, 100}};
  scene->addChild(create<Label>(style, "Far too many words for so small a box"))->setPosition({100, 100});
  const Image shot = app().shot();
  int inside = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, y) == kBlack) continue;
      // The box covers columns 40 to 159 and rows 50 to 149. Its outermost pixels must stay black,
      // since ink there could be a letter cut off.
      ASSERT_TRUE(x > 40 && x < 159 && y > 50 && y < 149) << "ink touches the edge at " << x << ", " << y;
      ++inside;
    }
  }
  // Guards against passing with no text drawn at all.
  EXPECT_GT(inside, 1000);
}

TEST_F(Drawing, MissingFilesAreNotedOnceAndTheGameGoesOn) {
  // Asked for twice, yet listed once below.
  for (int i = 0; i < 2; ++i) scene->addChild(create<Sprite>("nowhere.png"));
  scene->addChild(loadLayout("nowhere.csb"));
  sounds().playEffect("nowhere.mp3");
  EXPECT_EQ(pixel(0, 0), kBlack);
  expectedMissing = {"nowhere.png", "nowhere.csb", "nowhere.mp3"};
}

TEST_F(Drawing, AMissingNodeStopsTheGameNamingFileAndPath) {
  // Loaded outside EXPECT_DEATH, so that a failure to load cannot pass for the expected one.
  const Node* layout = loadLayout("vx_csb/kaichang.csb");
  EXPECT_DEATH(layout->at("start/nothing"), "vx_csb/kaichang.csb has no node \"start/nothing\"");
}

}  // namespace
}  // namespace game
