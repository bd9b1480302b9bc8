// Moves values between the game and the settings store, so that each key is spelt once for reading and for writing.
#pragma once

#include "engine/Ports.h"
#include "engine/ports/Store.h"

namespace game {

class Archive {
 public:
  enum Direction : std::uint8_t { kRead, kWrite };

  Archive(Direction direction) : direction_(direction) {}

  /// `T` is bool, int or std::string. Reading takes `fallback` when the key is absent or of another type.
  template <class T>
  void field(const std::string& key, T& value, const std::type_identity_t<T>& fallback = {}) const {
    if (direction_ == kRead) {
      value = engine::ports().store->get(key, fallback);
    } else {
      engine::ports().store->set(key, value);
    }
  }

  /// For a value behind an accessor pair. What is read passes through `settle`, if given, on its way in.
  template <class Owner, class T>
  void field(const std::string& key, Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T),
             const std::type_identity_t<T>& fallback = {}, T (*settle)(T) = nullptr) const {
    T value = (owner.*get)();
    field(key, value, fallback);
    if (direction_ == kRead) (owner.*set)(settle ? settle(value) : value);
  }

 private:
  Direction direction_;
};

/// A record's key, such as cai3_num.
inline std::string recordKey(const char* prefix, int id, const char* suffix) {
  return prefix + std::to_string(id) + suffix;
}

}  // namespace game
