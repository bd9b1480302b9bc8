// The saved groups of the farm's plots and the ranch's pens.
#include "management/farm/NongChangManager.h"
#include "management/ranch/MuChangManager.h"
#include "state/Archive.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// Farm and ranch share this code and differ in prefix and kind suffix. Farm plot 2 gives
// nongchang2_open, nongchang2_zhongzi and nongchang2_zhongzi_time, for example. The list must not
// be empty, because its first record is used after the loop.
void landGroup(Archive archive, LandManager& manager, const char* prefix, const std::string& kindSuffix) {
  for (Land& land : manager.records()) {
    const std::string key = recordKey(prefix, land.id, "");
    archive.field(key + "_open", land.isOpen);
    archive.field(key + "_open_effect", land.isOpenEffect);
    // The one field here with a fallback of its own: without a stored value it reads as 1, the
    // others as zero or false.
    archive.field(key + "_dengji", land.dengJi, 1);
    archive.field(key + kindSuffix, land.kind);
    archive.field(key + kindSuffix + "_time", land.since);
    archive.field(key + "_shijian", land.shiJian);
  }
  // This has to follow the loop, since a read with no stored key would set the flag to false
  // again.
  manager.records().front().isOpen = true;  // Whatever was stored.
}

void farmGroup(Archive archive) {
  landGroup(archive, farm(), "nongchang", "_zhongzi");
}

void ranchGroup(Archive archive) {
  landGroup(archive, ranch(), "muchang", "_dongwu");
}

}  // namespace

void LocalManager::readLocal_NongChang() {
  farmGroup(Archive::kRead);
}

void LocalManager::writeLocal_NongChang() {
  farmGroup(Archive::kWrite);
}

void LocalManager::readLocal_MuChang() {
  ranchGroup(Archive::kRead);
}

void LocalManager::writeLocal_MuChang() {
  ranchGroup(Archive::kWrite);
}

}  // namespace game
