#include "ads/server/AdServer.h"

#include "ads/server/AdServerAddress.h"
#include "engine/Ports.h"
#include "engine/ports/ImageCodec.h"
#include "engine/scene/Texture.h"

namespace game {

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

std::shared_ptr<Texture> pictureOf(const HttpResponse& response) {
  Image image = isAccepted(response) ? ports().images->decode(response.body) : Image();
  return image.empty() ? nullptr : Texture::fromImage(std::move(image));
}

}  // namespace game
