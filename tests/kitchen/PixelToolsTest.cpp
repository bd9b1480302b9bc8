/*
 * Checks painting pixel by pixel: brush strokes, drawn lines, flood fills and bites. The fixture
 * writes a sheet and an ink picture as files and shows the sheet on a sprite. Tests turn points of
 * the sheet into window positions, pass them to one of the shared managers and count the pixels of
 * an exact colour. The brush's own picture and the sprite's texture are read separately, because
 * the texture lags behind. Paint stays with the manager between strokes, so a test clears it
 * before each fresh case.
 */
#include <set>

#include "engine/ports/ImageCodec.h"
#include "engine/scene/Texture.h"
#include "kitchen/drawing/ColorManager.h"
#include "kitchen/drawing/DrawLineManager.h"
#include "kitchen/drawing/DrawManager.h"
#include "kitchen/drawing/EatManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr int kSide = 40;
constexpr Color kPaper{200, 200, 200};
// Differs from the paper in alpha as well, so a mix can be checked in all four channels.
constexpr Color kInk{100, 0, 50, 55};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlack{0, 0, 0};
constexpr Color kNothing{0, 0, 0, 0};

/// A small sheet of paper, shown at twice its size away from the window's corner.
class PixelTools : public GameTest {
 protected:
  void SetUp() override {
    startEngine();
    paper = write("paper", Image(kSide, kSide, kPaper));
    ink = write("ink", Image(kSide, kSide, kInk));
    sprite = create<Sprite>(paper);
    // With this scale and offset, a window position mistaken for a sheet position would hit the
    // wrong pixel.
    sprite->setScale(2);
    sprite->setPosition({300, 200});
  }
  std::string write(const std::string& name, const Image& image) {
    const std::string path = options.saveFolder / (name + ".png");
    ports().images->savePng(image, path);
    return path;
  }
  /// Through points of the sheet, of which the first only starts the stroke.
  void stroke(const std::vector<Vec2>& points, DRAWTYPE type, int radius, bool isAuto) {
    // The brush takes window positions, so each point is converted through the sprite's scale and
    // place.
    brush().onDrawBegan(sprite->toWindow(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) {
      brush().drawImage(sprite, sprite->toWindow(points[i]), paper, ink, type, radius, isAuto);
    }
    brush().onDrawEnd();
  }
  static DrawManager& brush() { return *DrawManager::getInstance(); }
  const Image& painted() { return *brush().getInitImageIcon(paper); }
  // Points count y from the bottom and image rows run from the top, so y = 30 reads row 10.
  Color painted(int x, int y) { return painted().at(x, kSide - y); }
  Image shown() { return sprite->texture()->pixels(); }
  static int count(const Image& image, Color colour) {
    return static_cast<int>(std::ranges::count(image.pixels, colour));
  }

  std::string paper;
  std::string ink;
  Ref<Sprite> sprite;
};

// Copy takes the ink whole. Cover takes it whole at the centre and by half at (12, 31), where red
// is (200 + 100) / 2 = 150. Clear takes two fifths at both points: 200 - 0.4 * 100 = 160.
TEST_F(PixelTools, EachBrushMixesInItsShareOfTheSource) {
  const struct {
    DRAWTYPE type;
    Color centre, halfWay;
  } cases[] = {{DRAW_COPY, kInk, kInk},
               {DRAW_COVER, kInk, {150, 100, 125, 155}},
               {DRAW_CLEAR, {160, 120, 140, 175}, {160, 120, 140, 175}}};
  for (const auto& [type, centre, halfWay] : cases) {
    SCOPED_TRACE(type);
    brush().clearDrawImage(paper);
    // The first point paints nothing, so repeating it gives a segment of no length and a single
    // dot.
    stroke({{10, 30}, {10, 30}}, type, 4, false);
    EXPECT_EQ(painted(10, 30), centre);
    EXPECT_EQ(painted(12, 31), halfWay);
    EXPECT_EQ(painted(14, 30), kPaper);
    // A dot holds the pixels nearer than its radius. Within 4 of the centre lie 49 pixels, less
    // the 4 at exactly that distance, such as (14, 30), which leaves 45.
    EXPECT_EQ(count(painted(), kPaper), kSide * kSide - 45);
  }
}

TEST_F(PixelTools, AFastStrokeIsDotsOrABand) {
  const Vec2 middle{20, 20};
  for (const Vec2 half : {Vec2{14, 0}, {0, -14}, {-14, 7}, {7, 14}}) {
    for (const bool isAuto : {false, true}) {
      brush().clearDrawImage(paper);
      stroke({middle - half, middle + half}, DRAW_COVER, 3, isAuto);
      // Without isAuto the middle of the segment stays bare, with it the band runs through.
      EXPECT_EQ(painted(20, 20), isAuto ? kInk : kPaper);
      EXPECT_EQ(painted(5, 5), kPaper);
    }
  }
  brush().clearDrawImage(paper);
  stroke({{10, 20}, {30, 20}}, DRAW_COPY, 3, true);
  // Columns 10 to 30 make 21, the band reaches 5 further at each end, and radius 3 gives 3 + 1 + 3
  // = 7 rows.
  EXPECT_EQ(count(painted(), kInk), (21 + 2 * 5) * 7);
}

TEST_F(PixelTools, TheSpriteShowsThePaintAtEveryThirdSegment) {
  // The first stroke leaves two dots, at (10, 10) and (20, 20), which is one short of what brings
  // the paint to the sprite.
  stroke({{5, 5}, {10, 10}, {20, 20}}, DRAW_COPY, 2, false);
  EXPECT_EQ(count(shown(), kInk), 0);
  stroke({{20, 20}, {90, 90}}, DRAW_COPY, 2, false);
  EXPECT_EQ(count(shown(), kInk), 0) << "a segment that paints nothing makes no texture";
  stroke({{30, 30}, {30, 30}}, DRAW_COPY, 2, false);
  // Three dots of radius 2 with 9 pixels each. The two from the first stroke appear together with
  // the new one, so ending a stroke does not drop paint that is still waiting.
  EXPECT_EQ(count(shown(), kInk), 3 * 9);
  brush().drawImageAll(paper, ink);
  EXPECT_EQ(count(painted(), kInk), kSide * kSide);
}

TEST_F(PixelTools, OddStrokesAndSourcesStayInsideThePictures) {
  stroke({{38, 20}, {90, 20}}, DRAW_COPY, 3, true);
  // The band begins 5 before x = 38, at column 33, and is cut at column 39, which leaves 7 columns
  // by 7 rows.
  EXPECT_EQ(count(painted(), kInk), 7 * 7) << "nothing wraps into the next row";

  brush().clearDrawImage(paper);
  // A radius of 0 paints nothing with any of the three brushes, nor as a band.
  for (const DRAWTYPE type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR}) stroke({{9, 9}, {9, 9}}, type, 0, false);
  stroke({{9, 9}, {20, 9}}, DRAW_COVER, 0, true);
  EXPECT_EQ(count(painted(), kPaper), kSide * kSide);
  stroke({{9, 9}, {9, 9}}, DRAW_COPY, 2, true);
  // A band of no length still has its ends: 1 + 2 * 5 = 11 columns by 5 rows.
  EXPECT_EQ(count(painted(), kInk), 5 * 11);

  brush().clearDrawImage(paper);
  // The ink is now smaller than the sheet. However large the radius, paint lands only where the
  // ink has pixels, counted from the top left corner.
  ink = write("small", Image(6, 3, kInk));
  stroke({{20, 20}, {20, 20}}, DRAW_COPY, 100, false);
  EXPECT_EQ(count(painted(), kInk), 6 * 3);
  EXPECT_EQ(painted().at(5, 2), kInk);
}

TEST_F(PixelTools, AMissingPictureChangesNothing) {
  expectedMissing = {"absent.png"};
  const Vec2 middle = sprite->position();
  brush().clearDrawImage("never_painted.png");
  brush().drawImage(nullptr, middle, paper, ink, DRAW_COPY, 5, true);
  // Three rounds, because paint reaches the sprite at every third segment.
  for (int segment = 0; segment < 3; ++segment) {
    brush().drawImage(sprite, middle, paper, "absent.png", DRAW_COPY, 5, true);
    brush().drawImage(sprite, middle, "absent.png", ink, DRAW_COPY, 5, true);
  }
  ColorManager::getInstance()->drawColor(middle, kRed);
  ColorManager::getInstance()->addColorImage(sprite, "absent.png");
  ColorManager::getInstance()->drawCircleColor(middle, kRed);
  EatManager::getInstance()->onEat(*sprite, "absent.png", {0, middle, middle, middle}, 5);
  EXPECT_EQ(count(painted(), kPaper), kSide * kSide);
  EXPECT_EQ(sprite->image(), paper);
}

TEST_F(PixelTools, LinesAreDrawnOnlyWhileTheirNodeIsThere) {
  DrawLineManager& pen = *DrawLineManager::getInstance();
  Node& board = *create<Node>();
  pen.onDrawBegin({5, 10});
  // No node is attached yet, so this move draws nothing and leaves the starting point at (5, 10).
  // The next line therefore runs along y = 10 rather than down from (5, 30).
  pen.onDrawMove({5, 30}, 4, kRed);
  pen.addDraw(board);
  pen.onDrawMove({30, 10}, 4, kRed);
  pen.onDrawMove({30, 30}, 4, kBlack);
  const Image lines = director().capture(board, {kSide, kSide});
  EXPECT_EQ(lines.at(15, kSide - 10), kRed);
  EXPECT_EQ(lines.at(15, kSide - 14).a, 0);
  EXPECT_EQ(lines.at(30, kSide - 20), kBlack);
  EXPECT_EQ(lines.at(5, kSide - 20).a, 0);
  pen.removeDraw();
  EXPECT_EQ(board.childCount(), 0);
}

TEST_F(PixelTools, AFillStopsAtOutlinesAndAtWhatIsNotOpaque) {
  // Three regions, 10, 19 and 9 wide.
  Image page(kSide, kSide, kPaper);
  for (int row = 0; row < kSide; ++row) {
    page.at(10, row) = kBlack;
    // Only the alpha differs from the paper here, and that alone must stop the fill.
    page.at(30, row).a = 200;
  }
  ColorManager& book = *ColorManager::getInstance();
  book.addColorImage(sprite, write("page", page));
  // Filled pixels end up with alpha 254, which tells them from the plain red that was asked for.
  const Color freshRed{255, 0, 0, 254};
  // The misses are on the outline, left of the sheet and above it. None may give the sprite a new
  // texture.
  for (const Vec2 miss : {Vec2{10, 20}, {-5, 20}, {20, 60}}) book.drawColor(sprite->toWindow(miss), kRed);
  EXPECT_EQ(sprite->image(), paper);

  for (int pass = 0; pass < 2; ++pass) {  // The second fills red with red.
    book.drawColor(sprite->toWindow({20, 20}), kRed);
    EXPECT_EQ(count(shown(), freshRed), 19 * kSide);
    EXPECT_EQ(count(shown(), kPaper), (10 + 9) * kSide);
  }
  // On this same outline drawColor did nothing. The circle reaches past the line and fills the
  // regions on both sides, 10 and 19 wide.
  book.drawCircleColor(sprite->toWindow({10, 20}), {0, 0, 255});
  EXPECT_EQ(count(shown(), {0, 0, 255, 254}), (10 + 19) * kSide);
  EXPECT_EQ(count(shown(), kBlack), kSide);
}

TEST_F(PixelTools, BitesComeInFourShapesAndEndAtThePicturesEdge) {
  EatManager& mouth = *EatManager::getInstance();
  const auto biteSizes = [&](Vec2 point, int radius) {
    const Vec2 finger = sprite->toWindow(point);
    std::set<int> sizes;
    // The caller cannot choose the shape, so the same bite is repeated to let every shape turn up.
    // Each round starts from a whole picture, or the holes would add up.
    for (int bite = 0; bite < 60; ++bite) {
      mouth.clearEatImage();
      mouth.onEat(*sprite, paper, {0, finger, finger, finger}, radius);
      sizes.insert(count(shown(), kNothing));
    }
    return sizes;
  };
  // A disc of 25 pixels, a 7 by 7 square, and a 13 by 7 block lying or standing, which have the
  // same size here.
  EXPECT_EQ(biteSizes({20, 20}, 3), (std::set{25, 7 * 7, 13 * 7}));
  // In the last column only the left part remains: 15 of the disc, 4 of the square's 7 columns, 7
  // of the lying block's 13 and 4 of the standing block's 7.
  EXPECT_EQ(biteSizes({39, 20}, 3), (std::set{15, 4 * 7, 7 * 7, 4 * 13}));
  EXPECT_EQ(biteSizes({20, 20}, 0), (std::set{0, 1}));
  EXPECT_EQ(biteSizes({-50, 90}, 3), (std::set{0}));
}

}  // namespace
}  // namespace game
