// The tutorial's progress, and the ring that it puts on what the player must touch next.
#pragma once

#include "framework/Game.h"

namespace game {

/// The views decide when an index moves on; this class knows what each index shows and which ones are saved.
class XinShouManager : public Singleton<XinShouManager> {
 public:
  /// The main index: 0 not started, 1 to 38 the steps, and this when it is over.
  static constexpr int kFinished = 39;

  int getXinShouIndex() const { return index_; }
  /// Saves the checkpoints 10, 33, 36 and 39; a restart resumes at the last of them.
  void setXinShouIndex(int index);
  bool isRunning() const { return index_ < kFinished; }
  /// Moves the main index from `from` to `to` if that is where it stands, and tells whether it did.
  bool advance(int from, int to);
  /// The player does what `step` asks: if the index stands there, the ring goes and the next step begins.
  bool pass(int step);

  /// Planting: 40 not started, 41 showing, 42 done.
  int getZhongZhiXinShouIndex() const { return planting_; }
  void setZhongZhiXinShouIndex(int index) { planting_ = index; }
  /// The menu book: 43 not started, 44 to 46 showing, 47 done.
  int getCaiDanXinShouIndex() const { return menu_; }
  void setCaiDanXinShouIndex(int index) { menu_ = index; }
  bool isMenuLessonShowing() const { return menu_ >= 44 && menu_ <= 46; }
  /// The ranch: 48 not started, 49 showing, 50 done.
  int getMuChangXinShouIndex() const { return ranch_; }
  void setMuChangXinShouIndex(int index) { ranch_ = index; }

  /// Each removes the ring, then shows on `target` whatever its tutorial's index calls for.
  void addStep(const Node& target);
  void addStepZhongZhi(const Node& target);
  void addStepCaiDan(const Node& target);
  void addStepMuChang(const Node& target);

  /// `bubble` is 1 to 4, or 0 for none.
  Node& addQuan(const Node& target, const std::string& textKey, int bubble, bool ring, bool arrow);
  void removeQuan();

 private:
  void showLesson(const Node& target, int index, int first, int last);

  int index_ = 0;
  int planting_ = 0;
  int menu_ = 0;
  int ranch_ = 0;
};

inline XinShouManager& tutorial() {
  return *XinShouManager::getInstance();
}

}  // namespace game
