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
/// How a picture is brought within the largest size that a view shows it at.
enum class Fit : std::uint8_t {
  KeepShape,
  EachSide,  ///< For a view that stretches it to a box anyway.
};
/// Null when the download failed, or brought something that is no picture or too large a one. A larger picture is
/// scaled down here, once, so that no more than what can be seen is kept for the rest of the run.
std::shared_ptr<Texture> pictureOf(const HttpResponse& response, Size largest, Fit fit);

}  // namespace game
