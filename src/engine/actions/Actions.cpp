/*
 * Builds the actions that a game composes, out of five bodies: progress over time, an instant
 * effect, a call each frame, steps in turn, and actions side by side. `advance` hands back the
 * time that a finished action did not use, and a sequence gives it to the next step, so chains do
 * not drift with the frame rate. Bodies that keep progress reset it in `start`, which lets a
 * repeat reuse them.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/ActionRunner.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Durations are floats, so 0.3f must count as reached after 18 frames although it is a hair longer.
constexpr double kTimeTolerance = 1e-5;
// Never equals `turnsDone_`, which counts up from 0, so the loop in `Sequence` does not end by
// count.
constexpr int kForever = -1;

using Apply = std::function<void(Node&, float)>;

/// `begin` reads the starting values and returns what applies the progress.
class Timed : public ActionBody {
 public:
  Timed(float seconds, Ease ease, std::function<Apply(Node&)> begin)
      : seconds_(seconds), ease_(ease), begin_(std::move(begin)) {}

  void start(Node& node) override {
    elapsed_ = 0;
    // The starting values are read now, not when the action is built, so a step sees where the
    // steps before it left the node.
    if (begin_) apply_ = begin_(node);
  }

  std::optional<double> advance(RunningAction& run, double seconds) override {
    elapsed_ += seconds;
    const bool done = elapsed_ >= seconds_ - kTimeTolerance;
    // The last call passes exactly 1, so the node ends on its target. A duration of 0 is done at
    // the first call and never reaches the division.
    if (apply_) apply_(*run.node, done ? 1 : eased(ease_, static_cast<float>(elapsed_ / seconds_)));
    // With 0.35 seconds elapsed of 0.3, 0.05 are left over. The tolerance can end an action a hair
    // early, and the maximum keeps that from going negative.
    return done ? std::optional(std::max(0.0, elapsed_ - seconds_)) : std::nullopt;
  }

 private:
  double seconds_;
  double elapsed_ = 0;
  Ease ease_;
  std::function<Apply(Node&)> begin_;
  Apply apply_;
};

class Instant : public ActionBody {
 public:
  explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

  std::optional<double> advance(RunningAction& run, double seconds) override {
    effect_(*run.node);
    return seconds;
  }

 private:
  std::function<void(Node&)> effect_;
};

class EveryFrame : public ActionBody {
 public:
  explicit EveryFrame(std::function<bool(float)> update) : update_(std::move(update)) {}

  std::optional<double> advance(RunningAction& /*run*/, double seconds) override {
    // The callback returns true to go on. When it stops, the frame counts as used up.
    return update_(static_cast<float>(seconds)) ? std::nullopt : std::optional(0.0);
  }

 private:
  std::function<bool(float)> update_;
};

class Sequence : public ActionBody {
 public:
  Sequence(std::vector<Action> steps, int turns) : steps_(std::move(steps)), turns_(turns) {}

  void start(Node& /*node*/) override {
    turnsDone_ = 0;
    index_ = 0;
    stepStarted_ = false;
  }

  std::optional<double> advance(RunningAction& run, double seconds) override {
    while (turnsDone_ != turns_) {
      // True if this turn begins within this call. Only such a turn shows by using no time that
      // the next one would use none either; a turn resumed halfway may just have its instant steps
      // left.
      const bool wholeTurn = index_ == 0 && !stepStarted_;
      const double before = seconds;
      for (; index_ < steps_.size(); ++index_) {
        if (!stepStarted_) steps_[index_]->start(*run.node);
        const std::optional<double> left = steps_[index_]->advance(run, seconds);
        stepStarted_ = !left;
        // A step may have stopped the whole action, for instance by removing the node, and then no
        // later step may touch the node.
        if (!left || run.over) return std::nullopt;
        seconds = *left;
      }
      index_ = 0;
      if (turns_ != kForever) {
        ++turnsDone_;
      } else if (wholeTurn && seconds == before) {
        return std::nullopt;  // An endless repeat that takes no time gets one turn a frame.
      }
    }
    return seconds;
  }

 private:
  std::vector<Action> steps_;
  int turns_;
  int turnsDone_ = 0;
  std::size_t index_ = 0;
  bool stepStarted_ = false;
};

class Together : public ActionBody {
 public:
  explicit Together(std::vector<Action> actions) : actions_(std::move(actions)) {}

  void start(Node& node) override {
    // Works on a copy, so that `actions_` stays complete for the next turn of a repeat.
    unfinished_ = actions_;
    for (const Action& action : actions_) action->start(node);
  }

  std::optional<double> advance(RunningAction& run, double seconds) override {
    // The group lasts as long as its longest action, which leaves the least time: given 0.5
    // seconds at once, actions of 0.1 and 0.3 leave 0.4 and 0.2, and the group returns 0.2.
    double least = seconds;
    std::erase_if(unfinished_, [&](const Action& action) {
      const std::optional<double> left = run.over ? std::nullopt : action->advance(run, seconds);
      least = std::min(least, left.value_or(least));
      return left.has_value();
    });
    return unfinished_.empty() ? std::optional(least) : std::nullopt;
  }

 private:
  std::vector<Action> actions_;
  std::vector<Action> unfinished_;
};

Action timed(float seconds, Ease ease, std::function<Apply(Node&)> begin) {
  return std::make_shared<Timed>(seconds, ease, std::move(begin));
}

Action instant(std::function<void(Node&)> effect) {
  return std::make_shared<Instant>(std::move(effect));
}

// The back curves take `t` outside 0..1, and the point then passes beyond the ends.
Vec2 lerp(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Apply moving(Vec2 from, Vec2 to) {
  return [from, to](Node& node, float t) { node.setPosition(lerp(from, to, t)); };
}

Apply turning(float from, float to) {
  return [from, to](Node& node, float t) { node.setRotation(std::lerp(from, to, t)); };
}

}  // namespace

Action moveTo(float seconds, Vec2 position, Ease ease) {
  return timed(seconds, ease, [position](Node& node) { return moving(node.position(), position); });
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
  return timed(seconds, ease, [offset](Node& node) { return moving(node.position(), node.position() + offset); });
}

Action scaleTo(float seconds, float scale, Ease ease) {
  return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
  return timed(seconds, ease, [scale](Node& start) -> Apply {
    return [scale, from = start.scale()](Node& node, float t) { node.setScale(lerp(from, scale, t)); };
  });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
  return timed(seconds, ease, [degrees](Node& node) {
    // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so the
    // node turns from -10 to 10 and ends on exactly the angle asked for. A difference of exactly
    // 180 keeps its sign.
    float turn = degrees - std::fmod(node.rotation(), 360.f);
    while (std::abs(turn) > 180) turn -= std::copysign(360.f, turn);
    return turning(degrees - turn, degrees);
  });
}

Action fadeTo(float seconds, int opacity) {
  return timed(seconds, Ease::Linear, [opacity](Node& start) -> Apply {
    return [opacity, from = start.opacity()](Node& node, float t) {
      node.setOpacity(static_cast<int>(std::lerp(from, opacity, t)));
    };
  });
}

Action jumpTo(float seconds, Vec2 position, float height, int hops) {
  return timed(seconds, Ease::Linear, [=](Node& start) -> Apply {
    return [=, from = start.position()](Node& node, float t) {
      const float hop = std::fmod(t * static_cast<float>(hops), 1.f);
      // Each hop is a parabola that peaks at `height` halfway. With 2 hops, t = 0.25 gives hop =
      // 0.5 and the full height; at t = 1 hop is 0, so the node lands on the target.
      node.setPosition(lerp(from, position, t) + Vec2{0, 4 * height * hop * (1 - hop)});
    };
  });
}

Action splineThrough(float seconds, std::vector<Vec2> points) {
  // Needs at least one point, and starts at the first one wherever the node was. Each stretch
  // between points takes equal time: with 3 points, t = 0.75 is halfway from the second to the
  // third.
  Apply follow = [points = std::move(points)](Node& node, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = t * static_cast<float>(last);
    const auto point = [&](int offset) { return points.at(std::clamp(static_cast<int>(along) + offset, 0, last)); };
    const float u = along - std::floor(along);
    // The slope at a point is half the way between its neighbours, so the stretches join without a
    // kink. `point` repeats the end points where a neighbour is lacking.
    const Vec2 leaving = (point(1) - point(-1)) / 2;
    const Vec2 arriving = (point(2) - point(0)) / 2;
    node.setPosition(lerp(point(0), point(1), eased(Ease::Smooth, u)) + leaving * (u * (1 - u) * (1 - u)) -
                     arriving * (u * u * (1 - u)));
  };
  return timed(seconds, Ease::Linear, [follow](Node&) { return follow; });
}

Action animateFrames(std::vector<std::string> files, float secondsEach) {
  std::vector<Action> steps;
  for (std::string& file : files) {
    // The node must be a `Sprite`, or the cast throws. Each picture is held after it is set, the
    // last one too.
    steps.push_back(instant([file = std::move(file)](Node& node) { dynamic_cast<Sprite&>(node).setImage(file); }));
    steps.push_back(delay(secondsEach));
  }
  return sequence(std::move(steps));
}

Action tween(float seconds, std::function<void(float)> apply) {
  return timed(seconds, Ease::Linear,
               [apply = std::move(apply)](Node&) -> Apply { return [apply](Node&, float t) { apply(t); }; });
}

Action everyFrame(std::function<bool(float)> update) {
  return std::make_shared<EveryFrame>(std::move(update));
}

Action delay(float seconds) {
  // With no `begin` there is nothing to apply, and only time passes.
  return timed(seconds, Ease::Linear, nullptr);
}

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
  return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
  return std::make_shared<Sequence>(std::move(steps), 1);
}

Action together(std::vector<Action> actions) {
  return std::make_shared<Together>(std::move(actions));
}

Action repeat(int times, Action action) {
  // Without the limit, a count of -1 would mean forever.
  return std::make_shared<Sequence>(std::vector{std::move(action)}, std::max(0, times));
}

Action forever(Action action) {
  // The braces pick the overload for a list of steps; without them this would call itself.
  return forever({std::move(action)});
}

Action forever(std::initializer_list<Action> steps) {
  return std::make_shared<Sequence>(steps, kForever);
}

Action spin(float secondsPerTurn) {
  // Two halves, because `rotateTo` takes the shorter way: from 0 straight to 360 it would not move
  // at all, while each step of 180 goes on clockwise.
  return forever({rotateTo(secondsPerTurn / 2, 180), rotateTo(secondsPerTurn / 2, 360)});
}

}  // namespace engine
