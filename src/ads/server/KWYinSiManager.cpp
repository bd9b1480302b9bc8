/*
 * Fetches the privacy policy as HTML and keeps it as plain text. Callers poll getYinSiInfo, which
 * starts a request when there is no text and returns an empty string while one is pending. The
 * reply is cut into paragraphs, then into lines, and only then stripped of its markup.
 */
#include "ads/server/KWYinSiManager.h"

#include "ads/server/AdReply.h"
#include "ads/server/KWAppManager.h"

namespace game {
namespace {

/// Replaces every stretch from `open` to the next `close`. One that is never closed stays.
std::string replaceSpans(std::string_view text, char open, char close, std::string_view replacement) {
  std::string result;
  while (true) {
    const std::size_t first = text.find(open);
    // Without an opening character, `first` is npos and this search fails too, so one test covers
    // both cases. For '<' and '>' with an empty replacement, "a<b>c<d" becomes "ac<d".
    const std::size_t last = text.find(close, first);
    if (last == std::string_view::npos) return result.append(text);
    result.append(text.substr(0, first)).append(replacement);
    text.remove_prefix(last + 1);
  }
}

}  // namespace

std::string KWYinSiManager::getYinSiInfo() {
  if (loadIdle_ && yinSiText_.empty()) onLoadYinSiHttp();
  return loadIdle_ ? yinSiText_ : "";
}

void KWYinSiManager::onLoadYinSiHttp() {
  loadIdle_ = false;
  postToAdServer("protocolZestmoor", "country=" + KWAppManager::getInstance()->getCountry(), "http_loadYinSi",
                 std::bind_front(&KWYinSiManager::onResponseCallback_Load, this));
}

void KWYinSiManager::onResponseCallback_Load(const HttpResponse& response) {
  loadIdle_ = true;
  // A reply without the content leaves the earlier text as it was.
  if (std::string html; readMember(AdReply(response).data(), "content", html)) decodeNeiRong(html);
}

void KWYinSiManager::decodeNeiRong(const std::string& html) {
  yinSiText_.clear();
  // Cutting comes before stripping, which would remove the separators. "<p>A<br/>B</p><p>C</p>"
  // becomes A, B and C, each followed by a line break.
  for (const std::string& paragraph : decodeNeiRongQie(html, "</p>")) {
    for (const std::string& line : decodeNeiRongQie(paragraph, "<br/>")) yinSiText_ += decodeNeiRongQu(line) + '\n';
  }
}

std::vector<std::string> KWYinSiManager::decodeNeiRongQie(const std::string& text, const std::string& separator) {
  // An empty separator would match at the same place for ever.
  if (separator.empty()) return {text};
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
    pieces.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  // Text after the last separator is a piece of its own, and empty text gives one empty piece, so
  // an empty paragraph still makes a blank line.
  if (start < text.size() || pieces.empty()) pieces.push_back(text.substr(start));
  return pieces;
}

std::string KWYinSiManager::decodeNeiRongQu(const std::string& line) {
  // Tags go first, because an "&" inside a tag could otherwise pair with a ";" beyond it and
  // swallow the closing ">".
  return replaceSpans(replaceSpans(line, '<', '>', ""), '&', ';', " ");
}

}  // namespace game
