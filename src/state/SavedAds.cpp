// The saved groups of the ad client and the rating prompt.
#include "ads/promotion/RatingViews.h"
#include "ads/server/KWADManager.h"
#include "state/Archive.h"
#include "state/LocalManager.h"

namespace game {
namespace {

constexpr const char* kInstallIdKey = "kwad_mac_ip";

void ratingGroup(Archive archive) {
  PingFenManager& rating = *PingFenManager::getInstance();
  archive.field("pingfen_chuxianlevel", rating, &PingFenManager::getChuXianLevel, &PingFenManager::setChuXianLevel);
  archive.field("pingfen_ispingfen", rating, &PingFenManager::getIsPingFen, &PingFenManager::setIsPingFen);
}

}  // namespace

// Not through an archive, which would ask for the id before reading it and so make a new one.
void LocalManager::readLocal_KWAD() {
  KWADManager::getInstance()->setMac_Ip(ports().store->get<std::string>(kInstallIdKey, ""));
}

void LocalManager::writeLocal_KWAD() {
  ports().store->set(kInstallIdKey, KWADManager::getInstance()->getMac_Ip());
}

void LocalManager::readLocal_PingFen() {
  ratingGroup(Archive::kRead);
}

void LocalManager::writeLocal_PingFen() {
  ratingGroup(Archive::kWrite);
}

}  // namespace game
