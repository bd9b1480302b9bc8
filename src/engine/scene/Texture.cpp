/*
 * Keeps one renderer handle per density, made on first request and destroyed with the texture.
 */
#include "engine/scene/Texture.h"

#include "engine/Assets.h"
#include "engine/Ports.h"
#include "engine/ports/Renderer.h"

namespace engine {

Texture::Texture(Size size, Source source, std::string file)
    : size_(size), source_(std::move(source)), file_(std::move(file)) {}

std::shared_ptr<Texture> Texture::fromImage(Image image) {
  const Size size = image.size();
  return std::make_shared<Texture>(size, [image = std::move(image)](int) { return image; });
}

Texture::~Texture() {
  for (void* handle : handles_) {
    if (handle) ports().renderer->destroyTexture(handle);
  }
}

void* Texture::uploaded(int density) {
  // Density 1 uses slot 0 and density 2 slot 1; `at` throws for anything else.
  void*& handle = handles_.at(density - 1);
  // One failure ends attempts at both densities, so a missing file is reported once. A handle made
  // before it is still returned.
  if (handle || broken_) return handle;
  if (const Image image = source_(density); !image.empty()) handle = ports().renderer->createTexture(image);
  broken_ = handle == nullptr;
  if (broken_ && !file_.empty()) assets().reportMissing(file_);
  return handle;
}

}  // namespace engine
