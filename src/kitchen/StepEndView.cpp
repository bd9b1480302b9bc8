/*
 * Marks an ending with one sound and two particle effects, both placed halfway across the window
 * at height 0.
 */
#include "kitchen/StepEndView.h"

#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {

void StepEndView::onRun() {
  sounds().playEffect("guankajieshu.mp3");
  for (const char* plist : {"particle/jieshu/particle_cg1.plist", "particle/jieshu/particle_cg2.plist"}) {
    particles().addParticle(plist, director().windowSize().at({0.5f, 0}));
  }
}

}  // namespace game
