/*
 * Sends the ad server's forms and the picture downloads through the HTTP port, and turns a
 * downloaded picture into a texture. A reply has to pass isAccepted before it is decoded, and the
 * image is shrunk before the texture is made.
 */
#include "ads/server/AdServer.h"

#include "ads/server/AdServerAddress.h"
#include "engine/Ports.h"
#include "engine/ports/ImageCodec.h"
#include "engine/scene/Texture.h"

namespace game {
namespace {

Image fitted(Image image, Size largest, Fit fit) {
  // Capping the scale at 1 means that a picture is never enlarged. For 1600x450 within 800x450 the
  // scales are 0.5 and 1, which gives 800x225 with KeepShape and 800x450 with EachSide.
  float across = std::min(1.0f, largest.width / static_cast<float>(image.width));
  float down = std::min(1.0f, largest.height / static_cast<float>(image.height));
  if (fit == Fit::KeepShape) across = down = std::min(across, down);
  if (across == 1 && down == 1) return image;
  // A very thin picture could round to a side of 0, so 1 is the least.
  const auto side = [](int length, float scale) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  return scaledDown(image, side(image.width, across), side(image.height, down));
}

}  // namespace

void postToAdServer(const std::string& path, std::string form, std::string tag, Http::Callback onReply) {
  ports().http->send({"http://" + adServerAddress() + "/v1/api/" + path, std::move(form), std::move(tag)},
                     std::move(onReply));
}

void downloadPicture(std::string url, std::string tag, Http::Callback onReply) {
  ports().http->send({std::move(url), std::nullopt, std::move(tag)}, std::move(onReply));
}

bool isAccepted(const HttpResponse& response) {
  return response.succeeded && response.status == 200;
}

std::shared_ptr<Texture> pictureOf(const HttpResponse& response, Size largest, Fit fit) {
  Image image = isAccepted(response) ? ports().images->decode(response.body) : Image();
  return image.empty() ? nullptr : Texture::fromImage(fitted(std::move(image), largest, fit));
}

}  // namespace game
