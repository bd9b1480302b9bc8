#include "kitchen/StepView.h"
