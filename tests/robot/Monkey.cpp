/*
 * Plays the game at random with two fingers, one decision round per frame. Each finger is either
 * up, waiting for a chance to press, or down with a goal, a speed and a number of frames left to
 * live. All choices draw from one seeded generator, so adding, dropping or reordering a draw
 * changes the whole run for a given seed. playMonkey alternates act and frame, then lifts the
 * fingers and clears up what the play left open.
 */
#include "robot/Monkey.h"

#include <array>
#include <random>

#include "engine/input/Input.h"
#include "robot/Effort.h"
#include "robot/Player.h"

namespace robot {
namespace {

class Monkey {
 public:
  Monkey(unsigned seed, const MonkeyOptions& options) : random_(seed), options_(options) {}

  /// Decides what each finger does in the coming frame.
  void act() {
    for (int id = 0; id < static_cast<int>(fingers_.size()); ++id) {
      // The first finger presses far more readily than the second: 0.15 against 0.012 a frame.
      if (fingers_[id].isDown) {
        moveOrLift(id);
      } else if (chance(id == 0 ? 0.15f : 0.012f)) {
        press(id);
      }
    }
    if (options_.pressesBack && chance(0.0005f)) director().input().keyReleased(Key::Back);
  }

  void lift(int id) {
    fingers_.at(id).isDown = false;
    director().input().touchUp(id, fingers_.at(id).at);
  }

 private:
  struct Finger {
    bool isDown = false;
    Vec2 at;
    Vec2 goal;
    float speed = 0;
    int framesLeft = 0;
  };

  float between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
  bool chance(float probability) { return between(0, 1) < probability; }

  /// Mostly a point in one of the named things that are shown, the upper ones more often.
  Vec2 pickPoint() {
    const Size window = director().windowSize();
    const Rect screen{0, 0, window.width, window.height};
    std::vector<Rect> boxes;
    for (const Node* node : allNodes()) {
      if (node->name().empty() || node->size().width <= 0 || !node->isShown()) continue;
      if (const Rect box = node->windowBox(); screen.contains(box.centre())) boxes.push_back(box);
    }
    // The square root leans towards the end of the list: with 100 boxes a draw of 0.25 gives index
    // 50, so the later half gets three picks in four.
    const auto index = static_cast<std::size_t>(std::sqrt(between(0, 1)) * static_cast<float>(boxes.size()));
    // An index equal to the size, as with an empty list, falls back to the whole screen.
    const Rect box = index >= boxes.size() || chance(0.1f) ? screen : boxes[index];
    return {box.x + box.width * between(0.1f, 0.9f), box.y + box.height * between(0.1f, 0.9f)};
  }

  bool isAvoided(Vec2 point) const {
    return !options_.avoids.empty() && std::ranges::any_of(allNodes(), [&](const Node* node) {
      return std::ranges::count(options_.avoids, node->name()) > 0 && node->isShown() &&
             node->windowBox().contains(point);
    });
  }

  void press(int id) {
    // Two fingers on one thing is the classic way to make it act twice.
    const Vec2 point = id != 0 && chance(0.4f) ? fingers_[0].at : pickPoint();
    if (isAvoided(point)) return;
    const bool taps = chance(0.6f);
    // A tap stands still for 0 to 7 frames; a drag covers 8 to 60 units a frame for 5 to 119
    // frames.
    fingers_.at(id) = {true, point, taps ? point : pickPoint(), taps ? 0 : between(8, 60),
                       static_cast<int>(taps ? between(0, 8) : between(5, 120))};
    director().input().touchDown(id, point);
  }

  void moveOrLift(int id) {
    Finger& finger = fingers_.at(id);
    if (finger.framesLeft-- <= 0) return lift(id);
    if (finger.speed == 0) return;
    const Vec2 way = finger.goal - finger.at;
    if (way.length() <= finger.speed) {
      finger.at = finger.goal;
      // A drag that arrives picks another goal and wanders on until its frames run out.
      finger.goal = pickPoint();
    } else {
      finger.at += way * (finger.speed / way.length());
    }
    director().input().touchMove(id, finger.at);
  }

  std::mt19937 random_;
  // Only a reference, so the options must outlive the monkey.
  const MonkeyOptions& options_;
  std::array<Finger, 2> fingers_;
};

}  // namespace

int monkeySeeds() {
  return effort("ZESTMOOR_SEEDS", 6);
}

void playMonkey(unsigned seed, double seconds, const MonkeyOptions& options) {
  Monkey monkey(seed, options);
  for (long i = std::lround(seconds / director().frameInterval()); i > 0; --i) {
    monkey.act();
    frame();
  }
  monkey.lift(0);
  monkey.lift(1);
  frame();
  closePromotions();
  director().setQuitting(false);
}

}  // namespace robot
