// How the game talks to its makers' ad server. Whatever comes back is outside input.
#pragma once

#include <memory>

#include "engine/ports/Http.h"
#include "framework/Game.h"

namespace game {

/// The server reads the form as it stands, so its values are not escaped.
void postToAdServer(const std::string& path, std::string form, std::string tag, Http::Callback onReply);
void downloadPicture(std::string url, std::string tag, Http::Callback onReply);

/// Only a whole reply with the status 200 is read.
bool isAccepted(const HttpResponse& response);
/// Null when the download failed, or brought something that is no picture or too large a one.
std::shared_ptr<Texture> pictureOf(const HttpResponse& response);

}  // namespace game
