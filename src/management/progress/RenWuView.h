// The task popup: shows the three open tasks and pays for those that are finished.
#pragma once

#include "framework/SUIView.h"

namespace game {

class RenWuView : public SUIView {
  void onRun() override;
  /// Fills the cells from the open tasks.
  void addShuXing();
  /// Follows a claim; after the last one, new tasks are drawn and shown.
  void addZhuangTai();
  void addXinShou();
  void claim(const Node& cell);
  void onClose();
};

}  // namespace game
