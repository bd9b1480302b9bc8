/*
 * Turns a reply into JSON in two readings: the first only screens the text, and the second builds
 * the document. A refused reply leaves the document null, and the member functions pass null
 * along, so callers can chain lookups and check just the last result.
 */
#include "ads/server/AdReply.h"

#include "ads/server/AdServer.h"

namespace game {
namespace {

/// A first reading that stops at what would bring the parser down: nesting without end, which exhausts the stack, and
/// exponents so long that it overflows while converting them.
class Screening : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Screening> {
 public:
  // Returning false makes the reader stop with an error, so the 65th open level ends the reading.
  bool StartObject() { return ++depth_ <= kDeepest; }
  bool StartArray() { return StartObject(); }
  bool EndObject(rapidjson::SizeType /*members*/) { return depth_-- > 0; }
  bool EndArray(rapidjson::SizeType elements) { return EndObject(elements); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) const {
    const std::size_t exponent = std::string_view(text, length).find_first_of("eE");
    // Counted from the "e", five characters may follow through: "1e-308" passes and "1e-3080" does
    // not.
    return exponent == std::string_view::npos || length - exponent <= std::string_view("e-308").size();
  }

 private:
  static constexpr int kDeepest = 64;
  int depth_ = 0;
};

bool isSafeToParse(const std::string& body) {
  Screening screening;
  rapidjson::StringStream stream(body.c_str());
  // The flag hands numbers over as text, so RawNumber sees them before they are converted.
  return !rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, screening).IsError();
}

}  // namespace

AdReply::AdReply(const HttpResponse& response) {
  if (isAccepted(response) && isSafeToParse(response.body)) document_.Parse(response.body.c_str());
}

const Json& AdReply::data() const {
  return member(document_, "data");
}

const Json& member(const Json& object, const char* name) {
  // It is static because the function returns a reference, which must outlive the call.
  static const Json kNull;
  return object.IsObject() && object.HasMember(name) ? object[name] : kNull;
}

bool readMember(const Json& object, const char* name, std::string& text) {
  const Json& value = member(object, name);
  if (value.IsString()) text.assign(value.GetString(), value.GetStringLength());
  return value.IsString();
}

bool readMember(const Json& object, const char* name, int& number) {
  const Json& value = member(object, name);
  // On a mismatch `number` keeps its old value. A quoted "5" or a value beyond int's range is a
  // mismatch.
  if (value.IsInt()) number = value.GetInt();
  return value.IsInt();
}

}  // namespace game
