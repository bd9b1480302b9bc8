// Switches between the game's scenes, and knows how to scale things to the window.
#pragma once

#include "framework/Game.h"

namespace game {

enum CURRENTSCENE : int {
  SCENE_NONE,
  SCENE_LOGO,
  SCENE_HOME,
  SCENE_DITU,       ///< The map, which has no view.
  SCENE_CANTING,    ///< The restaurant.
  SCENE_CANGKU,     ///< The warehouse.
  SCENE_MUCHANG,    ///< The ranch.
  SCENE_NONGCHANG,  ///< The farm.
  SCENE_HUANGYOUTUDOU,
  SCENE_TUDOUSHALA,
  SCENE_GALIJIROU,
  SCENE_ZHAXIA,
  SCENE_JIANSANWENYU,
  SCENE_HANBAO,
  SCENE_NIUPAI,
  SCENE_GUOZHI,
};

class ScreenManager : public Singleton<ScreenManager> {
 public:
  /// With `loading` it takes 3 s: the old scene goes at 0.6 s and the new one is built at 1.3 s. A second switch
  /// cancels what is left of the first.
  void changeScene(CURRENTSCENE scene, bool loading = true);
  /// Changes as soon as a switch begins, while the old view is still there.
  CURRENTSCENE getCurrentScene() const { return currentScene_; }
  /// True from a switch's beginning until its view is built.
  bool isSwitching() const { return switching_; }

  /// The scale at which something of that size covers the window, fits into it, or spans it.
  static float getScreenBigScale(Size size = kReferenceSize);
  static float getScreenSmallScale(Size size = kReferenceSize);
  static float getScreenFullScaleX(float width = kReferenceSize.width);
  static float getScreenFullScaleY(float height = kReferenceSize.height);
  /// A node's scale on screen.
  static float getScreenNodeScaleX(const Node& node);
  static float getScreenNodeScaleY(const Node& node);
  /// Whether everything above the node is visible.
  static bool getScreenNodeVisible(const Node& node) { return !node.parent() || node.parent()->isShown(); }
  /// A sprite stretched over the whole window.
  static Sprite* createWindowCover(const std::string& file);

 private:
  void clearOldScene();
  void loadingCallBack();

  CURRENTSCENE currentScene_ = SCENE_NONE;
  bool switching_ = false;
};

inline void changeScene(CURRENTSCENE scene) {
  ScreenManager::getInstance()->changeScene(scene);
}

inline CURRENTSCENE currentScene() {
  return ScreenManager::getInstance()->getCurrentScene();
}

}  // namespace game
