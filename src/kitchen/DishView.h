// The base of a dish's scene: the kitchen, the back button, and the three stages one after the other.
#pragma once

#include <array>

#include "framework/SceneHooks.h"
#include "kitchen/StepView.h"

namespace game {

/// Its own step is `STEP_START` during stage 1, and after that the end step of the stage that is over.
class DishView : public StepView, public NextListener {
 public:
  struct Stage {
    BaseView* (*build)();
    GAME_STEP end;
  };

  void onNext() override;

 protected:
  template <class View>
  static Stage stage(GAME_STEP end) {
    return {[]() -> BaseView* { return create<View>(); }, end};
  }

  /// The dishes that the tutorial cooks cannot be left while it runs.
  enum class Role : std::uint8_t { Ordinary, TutorialDish };

  explicit DishView(const std::array<Stage, 3>& stages, Role role = Role::Ordinary) : stages_(stages), role_(role) {}

 private:
  void onRun() override;
  void decodeStep() override;
  void showStage(const Stage& next);

  std::array<Stage, 3> stages_;
  Role role_;
};

}  // namespace game
