// The saved groups of the sound switch and the tutorial.
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "state/Archive.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// The indexes that the game writes, rising: the main tutorial's start and checkpoints, and each short tutorial's
// before it starts and once it is done. The others live in memory only.
constexpr int kMainWritten[] = {0, 10, 33, 36, XinShouManager::kFinished};
constexpr int kPlantingWritten[] = {40, 42};
constexpr int kMenuWritten[] = {43, 47};
constexpr int kRanchWritten[] = {48, 50};

/// A stored index read as the nearest written one at or below it, or the first: any other index waits for a step
/// that is never shown.
template <const auto& kWritten>
int resumable(int stored) {
  int index = kWritten[0];
  for (const int written : kWritten) {
    if (written <= stored) index = written;
  }
  return index;
}

void soundGroup(Archive archive) {
  archive.field("sound_flag", sounds(), &SoundManager::getSoundFlag, &SoundManager::setSoundFlag, true);
}

void mainTutorialGroup(Archive archive) {
  archive.field("xinshou", tutorial(), &XinShouManager::getXinShouIndex, &XinShouManager::setXinShouIndex, 0,
                resumable<kMainWritten>);
}

void shortTutorialsGroup(Archive archive) {
  using Tutorial = XinShouManager;
  archive.field("zhongzhi_xinshou", tutorial(), &Tutorial::getZhongZhiXinShouIndex, &Tutorial::setZhongZhiXinShouIndex,
                40, resumable<kPlantingWritten>);
  archive.field("caidan_xinshou", tutorial(), &Tutorial::getCaiDanXinShouIndex, &Tutorial::setCaiDanXinShouIndex, 43,
                resumable<kMenuWritten>);
  archive.field("muchang_xinshou", tutorial(), &Tutorial::getMuChangXinShouIndex, &Tutorial::setMuChangXinShouIndex, 48,
                resumable<kRanchWritten>);
}

}  // namespace

void LocalManager::readLocal_Sound() {
  soundGroup(Archive::kRead);
}

void LocalManager::writeLocal_Sound() {
  soundGroup(Archive::kWrite);
}

void LocalManager::readLocal_XinShou() {
  mainTutorialGroup(Archive::kRead);
  shortTutorialsGroup(Archive::kRead);
}

void LocalManager::writeLocal_XinShou() {
  mainTutorialGroup(Archive::kWrite);
}

void LocalManager::writeLocal_XinShou2() {
  shortTutorialsGroup(Archive::kWrite);
}

}  // namespace game
