// The saved groups of the sound switch and the tutorial.
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "state/Archive.h"
#include "state/LocalManager.h"

namespace game {
namespace {

void soundGroup(Archive archive) {
  archive.field("sound_flag", sounds(), &SoundManager::getSoundFlag, &SoundManager::setSoundFlag, true);
}

void mainTutorialGroup(Archive archive) {
  archive.field("xinshou", tutorial(), &XinShouManager::getXinShouIndex, &XinShouManager::setXinShouIndex);
}

void shortTutorialsGroup(Archive archive) {
  using Tutorial = XinShouManager;
  archive.field("zhongzhi_xinshou", tutorial(), &Tutorial::getZhongZhiXinShouIndex, &Tutorial::setZhongZhiXinShouIndex,
                40);
  archive.field("caidan_xinshou", tutorial(), &Tutorial::getCaiDanXinShouIndex, &Tutorial::setCaiDanXinShouIndex, 43);
  archive.field("muchang_xinshou", tutorial(), &Tutorial::getMuChangXinShouIndex, &Tutorial::setMuChangXinShouIndex,
                48);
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
