// The renderer port on SDL's 2D renderer.
#pragma once

#include "engine/ports/Renderer.h"

struct SDL_Renderer;

namespace platform {

class SdlRenderer : public engine::Renderer {
 public:
  /// `open` is called when the first thing is drawn; what it returns stays the caller's.
  explicit SdlRenderer(std::function<SDL_Renderer*()> open) : open_(std::move(open)) {}

  TextureId createTexture(const engine::Image& image) override;
  void destroyTexture(TextureId texture) override;
  engine::Size beginFrame() override;
  void endFrame() override;
  void setClip(const std::optional<engine::Rect>& clip) override;
  void draw(TextureId texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
            std::span<const int> indices) override;
  engine::Image drawOffscreen(int width, int height, const std::function<void()>& paint) override;

  SDL_Renderer* sdl();

 private:
  std::function<SDL_Renderer*()> open_;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
