// The ranch scene: four fenced pens and two ponds in which animals grow.
#pragma once

#include "management/land/LandView.h"

namespace game {

class MuChangView : public LandView {
 public:
  MuChangView();

  void addShuo(int id) override;
  void onStocked(int id) override;
  /// The ends of the sweeping game and of the water change.
  void addDaSaoEnd(int id);
  void addHuanShuiEnd(int id) { finishCare(id); }

 private:
  void onRun() override;
  void refresh() override { addDongWu(true); }
  void showGround(const Land& pen) override;
  void openShop(Node& ground) override;
  void showCareRequest(Node& bubble) override;
  void startCare(const std::string& care, int id) override;
  bool isLessonShowing() const override;
  void endLesson() override;
  bool deservesAnnouncement(const Land& pen) const override;

  /// Shows every animal and marker. `fromRefresh` is false right after placing, when the new animal drops in.
  void addDongWu(bool fromRefresh);
  void showAnimal(const Land& pen, bool fromRefresh);
  void addShouHuoDong(const Node& holder);
  Node& holderOf(int id) const { return part("dongwu", id).at("dongwu"); }
  void showDroppings(int id, bool visible);

  // Feeding.
  void addWeiShiAction(int id);
  void addWeiShiEnd(int id) { finishCare(id); }
  template <class Game>
  void openCareGame(int id);

  /// Starts the ranch's tutorial on the first animal.
  void addXinShou(int id);
};

}  // namespace game
