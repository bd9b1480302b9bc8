// The catalogue of small animations that views run on their nodes.
#pragma once

#include "framework/Game.h"

namespace game {

/// A tool stands at this opacity while it slides in, and cannot be taken until it is back at 255.
constexpr int kArrivingOpacity = 254;

class EffectManager : public Singleton<EffectManager> {
 public:
  // These first stop whatever the node is doing.
  void playBySmallToBig(Node& node, float x, float y);
  void playByBigToSmall(Node& node, float x, float y);
  /// A button's press: squashes, stretches and ends at the given scale.
  void playToFlatToInit(Node& node, float x = 1, float y = 1);
  void addToBigUI(Node& node);
  void removeToBigUI(Node& node);
  /// Fades a hint outline in, and out.
  void addJianYin(Node& node);
  void removeJianYin(Node& node, bool hideAfter);

  // These run alongside it; a single shake does not.
  void playShake(Node& node, bool endless);
  /// For ever when `times` is 0.
  void playJump(Node& node, int times);
  /// Breathing, and slow breathing.
  void playScale(Node& node, float x = 1, float y = 1);
  void playScaleMan(Node& node, float x = 1, float y = 1);
  /// Slides a tool in from the nearer side and then points the tool hand at it.
  void addToolEffect(Node& node, bool flipHand);
  void removeToolEffect(Node& node);
  /// Puts a tick on the node.
  void addDuiGou(Node& node);
  /// Blinks a pair of closed eyelids.
  void addZhaYan(Node& node);
  /// Swells and turns once.
  void addPinTu(Node& node);
  /// Drops the node into its place from `height` above.
  void addDiaoLuo(Node& node, float height = 100);

  // Over the whole window.
  /// The camera's flash.
  void addPrintScreen();
  /// The black between two cooking stages: in for 0.5 s, held for 1 s, out for 0.5 s.
  void addZhuanChang();
};

inline EffectManager& effects() {
  return *EffectManager::getInstance();
}

}  // namespace game
