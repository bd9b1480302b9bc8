// Reads the ad server's JSON without trusting its shape.
#pragma once

#include <rapidjson/document.h>

#include "engine/ports/Http.h"

namespace game {

using Json = rapidjson::Value;

class AdReply {
 public:
  explicit AdReply(const engine::HttpResponse& response);

  /// The top level's member "data"; JSON's null when the reply is not accepted, is no JSON or has none.
  const Json& data() const;

 private:
  rapidjson::Document document_;
};

/// JSON's null when `object` is no object or has no such member.
const Json& member(const Json& object, const char* name);
/// False when the member is missing or of another type.
bool readMember(const Json& object, const char* name, std::string& text);
bool readMember(const Json& object, const char* name, int& number);

}  // namespace game
