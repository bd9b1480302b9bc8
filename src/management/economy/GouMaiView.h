// The popup that confirms a purchase and takes the gold for it.
#pragma once

#include "framework/SUIView.h"

namespace game {

class GouMaiView : public SUIView {
 public:
  /// `onBought` runs once the price is paid, and not at all if the player declines or is short of gold.
  /// The coins fly to `target`, or to the confirm button when there is none.
  void addJiaGe(int price, Node* target, std::function<void()> onBought);
  void addXinShou();

 protected:
  void onRun() override;
  /// Loads a layout with "info", "jiage", "queding" and "close", and makes its buttons work.
  void loadOffer(const std::string& file, const std::string& englishCaption);

 private:
  void confirm();

  int price_ = 0;
  std::function<void()> onBought_;
  Weak<Node> target_;
};

/// Spends the price and runs `onPaid`, or tells the player that the gold is short.
void payOrRefuse(int price, const Node& coinTarget, const std::function<void()>& onPaid);

}  // namespace game
