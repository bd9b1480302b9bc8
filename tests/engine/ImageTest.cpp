/*
 * Checks by hand-computed pixels how scaledDown() mixes colour and alpha.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};

TEST(Image, ScaledDownAveragesWhatEachPixelCoversAndClearPixelsLendNoColour) {
  Image picture(4, 2, kClear);
  picture.at(0, 0) = picture.at(1, 1) = kRed;
  picture.at(2, 0) = picture.at(3, 0) = picture.at(2, 1) = picture.at(3, 1) = kBlue;
  const Image halves = scaledDown(picture, 2, 1);
  // Two red and two clear pixels: alpha is 510 / 4, rounded to 128, and the red stays full.
  EXPECT_EQ(halves.at(0, 0), (Color{255, 0, 0, 128}));
  EXPECT_EQ(halves.at(1, 0), kBlue);
  // Two red, four blue and two clear: red 510 / 6 = 85, blue 1020 / 6 = 170, alpha 1530 / 8 = 191.
  EXPECT_EQ(scaledDown(picture, 1, 1).at(0, 0), (Color{85, 0, 170, 191}));
  EXPECT_EQ(scaledDown(Image(3, 3, kClear), 2, 2).at(1, 1), kClear);

  Image uneven(3, 1, kBlue);
  uneven.at(0, 0) = kRed;
  const Image two = scaledDown(uneven, 2, 1);
  // Three columns split into one and two; none is shared.
  EXPECT_EQ(two.at(0, 0), kRed);
  EXPECT_EQ(two.at(1, 0), kBlue);
}

}  // namespace
}  // namespace engine
