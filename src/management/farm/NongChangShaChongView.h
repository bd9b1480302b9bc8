// The farm's pest game: spray the pests off the leaves.
#pragma once

#include "management/land/CareToolView.h"

namespace game {

class NongChangShaChongView : public PestSprayView {
 public:
  NongChangShaChongView() : PestSprayView("vx_csb/VX_chuchong.csb", "kuang") {}

  int getNongchang_id() const { return landId_; }
  void setNongchang_id(int id) { landId_ = id; }
};

}  // namespace game
