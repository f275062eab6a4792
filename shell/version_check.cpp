#include "shell/version_check.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <pugixml.hpp>

namespace qv {
namespace {

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}

// Whether `text` is exactly one decimal numeral: sign, digits with at most one point (at least
// one digit in all), and an optional exponent.
bool decimalNumeral(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && digit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && digit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < text.size() && digit(text[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == text.size();
}

}  // namespace

double readVersionNumber(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  std::string core = text.substr(begin, end - begin);
  if (core.empty()) return 0;
  if (!decimalNumeral(core)) return std::numeric_limits<double>::quiet_NaN();
  return std::strtod(core.c_str(), nullptr);
}

std::optional<std::string> offeredVersion(const Bytes& descriptor) {
  pugi::xml_document document;
  // The default parse expands no entity of a document type and fetches nothing.
  if (descriptor.empty() || !document.load_buffer(descriptor.data(), descriptor.size())) return std::nullopt;
  if (!document.document_element()) return std::nullopt;
  return std::string(document.document_element().child("New").attribute("id").value());
}

bool newerVersionOffered(const std::string& appVersion, const Bytes& descriptor) {
  auto offered = offeredVersion(descriptor);
  return offered && readVersionNumber(appVersion) < readVersionNumber(*offered);
}

}  // namespace qv
