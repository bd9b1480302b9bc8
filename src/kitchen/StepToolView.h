// A tool shelf that runs on cooking steps.
#pragma once

#include "framework/shelf/ToolView.h"
#include "kitchen/StepView.h"

namespace game {

class StepToolView : public ToolView, public StepMachine {};

}  // namespace game
