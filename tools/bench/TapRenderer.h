// Stands between the engine and the real renderer: it can leave the drawing out, and can write down a frame's calls.
#pragma once

#include <SDL.h>

#include "platform/desktop/SdlRenderer.h"

namespace bench {

class TapRenderer : public engine::Renderer {
 public:
  enum class Mode : std::uint8_t {
    Draw,
    LoadOnly,  ///< Textures are made, but nothing is drawn.
    Record,    ///< The same, and the calls are kept for `replay`.
  };
  Mode mode = Mode::LoadOnly;

  TapRenderer(platform::SdlRenderer& real, engine::Size size) : real_(real), size_(size) {}

  TextureId createTexture(const engine::Image& image) override { return real_.createTexture(image); }
  void destroyTexture(TextureId texture) override { real_.destroyTexture(texture); }
  engine::Image drawOffscreen(int width, int height, const std::function<void()>& paint) override {
    return real_.drawOffscreen(width, height, paint);
  }

  engine::Size beginFrame() override {
    if (mode == Mode::Record) calls_.clear();
    return mode == Mode::Draw ? real_.beginFrame() : size_;
  }
  void endFrame() override {
    if (mode == Mode::Draw) real_.endFrame();
  }
  void setClip(const std::optional<engine::Rect>& clip) override {
    clip_ = clip;
    if (mode == Mode::Draw) real_.setClip(clip);
  }
  void draw(TextureId texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
            std::span<const int> indices) override {
    if (mode == Mode::Draw) real_.draw(texture, blend, vertices, indices);
    if (mode == Mode::Record) {
      calls_.push_back({texture, clip_, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
  }

  /// Sends the recorded frame straight to SDL.
  void replay() {
    SDL_RenderClear(real_.sdl());
    std::optional<engine::Rect> clip;
    for (const Call& call : calls_) {
      if (call.clip != clip) real_.setClip(clip = call.clip);
      SDL_RenderGeometry(real_.sdl(), static_cast<SDL_Texture*>(call.texture),
                         reinterpret_cast<const SDL_Vertex*>(call.vertices.data()),
                         static_cast<int>(call.vertices.size()), call.indices.data(),
                         static_cast<int>(call.indices.size()));
    }
    real_.setClip(std::nullopt);
    SDL_RenderPresent(real_.sdl());
  }

 private:
  struct Call {
    TextureId texture;
    std::optional<engine::Rect> clip;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
  };

  platform::SdlRenderer& real_;
  engine::Size size_;
  std::optional<engine::Rect> clip_;
  std::vector<Call> calls_;
};

}  // namespace bench
