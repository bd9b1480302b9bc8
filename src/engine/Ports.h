// Everything the engine asks of the platform it runs on.
#pragma once

namespace engine {

class Audio;
class Clock;
class Host;
class Http;
class ImageCodec;
class Renderer;
class Store;
class TextPainter;

/// The entry point fills these in before it launches the game, and keeps them alive.
struct Ports {
  Renderer* renderer = nullptr;
  ImageCodec* images = nullptr;
  TextPainter* text = nullptr;
  Audio* audio = nullptr;
  Store* store = nullptr;
  Http* http = nullptr;
  Host* host = nullptr;
  Clock* clock = nullptr;
};

inline Ports& ports() {
  static Ports instance;
  return instance;
}

}  // namespace engine
