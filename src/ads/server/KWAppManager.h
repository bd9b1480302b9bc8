// The apps that the ad server promotes, and their icons, which are fetched one at a time and kept in memory only.
#pragma once

#include <deque>

#include "ads/server/AdServer.h"

namespace game {

struct KWAPP_TYPE {
  int id = 0;  ///< Its place in the server's list, from 1.
  std::string app_name;
  std::string app_url;             ///< The store link.
  std::string app_image;           ///< The icon's address.
  std::string app_bag;             ///< The package name.
  std::shared_ptr<Texture> image;  ///< Null until it is downloaded.
};

class KWAppManager : public Singleton<KWAppManager> {
 public:
  /// The widest that a tile shows an icon, in units: the app wall's and the exit dialog's. It is kept no larger.
  static constexpr int kLargestIconSide = 112;
  /// The most apps that the list asks for, and keeps.
  static constexpr int kLimit = 1000;

  const std::vector<KWAPP_TYPE>& apps() const { return apps_; }
  /// An empty record when no app has the id.
  KWAPP_TYPE getApp(int id) const;
  /// Has the host open the app's store page.
  void clickApp(int id) const;

  /// No request for the list is pending.
  bool isLoadIdle() const { return loadIdle_; }
  /// Whether there are apps to show. If there are none and none are on their way, it asks the server again.
  bool requireApps();
  void onLoadAppHttp();
  /// While another icon is downloading, the app waits for its turn behind those that asked before it.
  void onDownAppHttp(int id);
  /// Reports that the app wall was opened.
  void onClickAppHttp();

  /// The language tag, such as "en-US": the device's until the player picks a language.
  const std::string& getCountry();
  /// Also forgets the apps, so that they are fetched again in that language.
  void changeLanguage(std::string tag);

 private:
  void onResponseCallback_Load(const HttpResponse& response);
  void onResponseCallback_Down(const HttpResponse& response);
  void onResponseCallback_Click(const HttpResponse& /*response*/) {}

  /// Null when no app has the id.
  KWAPP_TYPE* find(int id);
  const KWAPP_TYPE* find(int id) const;
  void clear();

  std::vector<KWAPP_TYPE> apps_;
  /// Where in `apps_` each id is, or -1: every tile looks its app up ten times a second.
  std::vector<int> indexOfId_;
  bool loadIdle_ = true;
  bool downloading_ = false;
  int downloadingId_ = 0;
  std::string languageTag_;
  // Each tile asks again while its icon is missing, and those refused queue up in order. A finished download hands
  // the slot to the first in line, so an icon that keeps failing only ever goes to the back.
  std::deque<int> waiting_;
};

}  // namespace game
