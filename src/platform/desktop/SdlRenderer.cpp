/*
 * Draws the engine's textures and triangles with SDL's 2D renderer, which is fetched through open_
 * at the first call that needs it. A frame runs from beginFrame, which clears to black and reports
 * the output size, through clipping and drawing to endFrame, which shows it. Offscreen drawing
 * sends the same calls to a temporary texture while its callback runs, then reads the pixels back.
 */
#include "platform/desktop/SdlRenderer.h"

#include <SDL.h>

namespace platform {

using namespace engine;

// Vertices are passed to SDL by a cast, which holds only while both structs share one layout.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_Renderer* SdlRenderer::sdl() {
  if (!renderer_) {
    renderer_ = open_();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  return renderer_;
}

Renderer::TextureId SdlRenderer::createTexture(const Image& image) {
  SDL_Texture* texture =
      SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void SdlRenderer::destroyTexture(TextureId texture) {
  SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
}

Size SdlRenderer::beginFrame() {
  SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
  SDL_RenderClear(sdl());
  int width = 0;
  int height = 0;
  // This size is in pixels, which on a dense display can exceed the window's own size.
  SDL_GetRendererOutputSize(sdl(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::endFrame() {
  SDL_RenderPresent(sdl());
}

void SdlRenderer::setClip(const std::optional<Rect>& clip) {
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  const Rect area = clip.value_or(Rect{});
  const SDL_Rect rect{whole(area.x), whole(area.y), whole(area.width), whole(area.height)};
  SDL_RenderSetClipRect(sdl(), clip ? &rect : nullptr);
}

void SdlRenderer::draw(TextureId texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices) {
  auto* picture = static_cast<SDL_Texture*>(texture);
  // SDL keeps the blend mode with the texture, and one texture may be drawn both ways, so it is
  // set at every draw.
  if (picture) SDL_SetTextureBlendMode(picture, blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // Without a picture the triangles show only their vertex colours.
  SDL_RenderGeometry(sdl(), picture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

Image SdlRenderer::drawOffscreen(int width, int height, const std::function<void()>& paint) {
  SDL_Texture* target = SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return {};
  SDL_SetRenderTarget(sdl(), target);
  // Clears to transparent, unlike beginFrame, so that untouched pixels come back with alpha 0.
  SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 0);
  SDL_RenderClear(sdl());
  paint();
  Image image(width, height);
  // This reads from the current target, so it must come before the target is reset.
  SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
  SDL_SetRenderTarget(sdl(), nullptr);
  SDL_DestroyTexture(target);
  // Blending onto a clear target has multiplied the colours by their alpha.
  std::ranges::transform(image.pixels, image.pixels.begin(), &Color::unpremultiplied);
  return image;
}

}  // namespace platform
