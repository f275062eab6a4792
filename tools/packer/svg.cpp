#include "tools/packer/svg.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace qv::packer {
namespace {

int lineAt(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

struct Reference {
  std::string id;
  std::size_t offset;
};

// SVG is scanned by hand: the few forms looked for below are plain, and a regular-expression engine
// costs most of a packer run that bakes nothing.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::size_t skipSpaces(const std::string& s, std::size_t at) {
  while (at < s.size() && isSpace(s[at])) ++at;
  return at;
}

bool isQuote(char c) {
  return c == '"' || c == '\'';
}

struct Span {
  std::size_t begin, end;  // [begin, end) in the text
  std::size_t size() const { return end - begin; }
};

// `= "value"` (either quote, spaces around the `=`) from `at`, just after an attribute's name: the
// value's span. The value ends at the next quote of either kind.
std::optional<Span> quotedValue(const std::string& s, std::size_t at) {
  at = skipSpaces(s, at);
  if (at >= s.size() || s[at] != '=') return std::nullopt;
  at = skipSpaces(s, at + 1);
  if (at >= s.size() || !isQuote(s[at])) return std::nullopt;
  const std::size_t end = s.find_first_of("\"'", at + 1);
  if (end == std::string::npos) return std::nullopt;
  return Span{at + 1, end};
}

// The value of the first attribute `name` that `accept` takes, searching from `from`. With
// `spaced`, the name must follow white space (so "width" is not the end of "stroke-width").
template <class Accept>
std::optional<Span> attribute(const std::string& s, const std::string& name, bool spaced, Accept accept,
                              std::size_t from = 0) {
  for (std::size_t at = s.find(name, from); at != std::string::npos; at = s.find(name, at + 1)) {
    if (spaced && (at == 0 || !isSpace(s[at - 1]))) continue;
    const auto value = quotedValue(s, at + name.size());
    if (value && accept(*value)) return value;
  }
  return std::nullopt;
}

// `url(#id)`, with optional quotes and spaces inside the parentheses, starting at `at`; the id, and
// where the reference ends.
std::optional<std::pair<std::string, std::size_t>> urlReference(const std::string& s, std::size_t at) {
  at = skipSpaces(s, at + 4);
  if (at < s.size() && isQuote(s[at])) ++at;
  if (at >= s.size() || s[at] != '#') return std::nullopt;
  const std::size_t begin = at + 1;
  std::size_t end = begin;
  while (end < s.size() && !isQuote(s[end]) && s[end] != ')' && !isSpace(s[end])) ++end;
  if (end == begin) return std::nullopt;
  at = end;
  if (at < s.size() && isQuote(s[at])) ++at;
  at = skipSpaces(s, at);
  if (at >= s.size() || s[at] != ')') return std::nullopt;
  return std::pair{s.substr(begin, end - begin), at + 1};
}

// Every url(#id) and href="#id" (xlink:href too), in the order they appear.
std::vector<Reference> references(const std::string& text) {
  std::vector<Reference> refs;
  std::size_t pos = 0;
  while (true) {
    const std::size_t url = text.find("url(", pos), href = text.find("href", pos);
    const std::size_t at = std::min(url, href);
    if (at == std::string::npos) break;
    pos = at + 1;
    if (at == url) {
      if (auto found = urlReference(text, at)) {
        refs.push_back({found->first, at});
        pos = found->second;
      }
    } else if (auto value = quotedValue(text, at + 4);
               value && value->size() >= 2 && text[value->begin] == '#') {
      refs.push_back({text.substr(value->begin + 1, value->size() - 1), at});
      pos = value->end + 1;
    }
  }
  return refs;
}

std::set<std::string> definedIds(const std::string& text) {
  std::set<std::string> ids;
  const auto any = [](const Span& v) { return v.size() > 0; };
  for (auto v = attribute(text, "id", true, any); v; v = attribute(text, "id", true, any, v->end))
    ids.insert(text.substr(v->begin, v->size()));
  return ids;
}

// The root element's start tag, `<svg ...>`.
std::optional<Span> rootTag(const std::string& svg) {
  for (std::size_t at = svg.find("<svg"); at != std::string::npos; at = svg.find("<svg", at + 1)) {
    const std::size_t next = at + 4;
    if (next >= svg.size() || std::isalnum(static_cast<unsigned char>(svg[next])) || svg[next] == '_')
      continue;
    const std::size_t close = svg.find('>', next);
    if (close == std::string::npos) return std::nullopt;
    return Span{at, close + 1};
  }
  return std::nullopt;
}

// A length in plain numbers, "12" or "12.5px".
bool plainLength(const std::string& s, const Span& v) {
  std::string digits = s.substr(v.begin, v.size());
  if (digits.size() > 2 && digits.compare(digits.size() - 2, 2, "px") == 0) digits.resize(digits.size() - 2);
  return !digits.empty() && digits.find_first_not_of("0123456789.") == std::string::npos;
}

std::optional<double> parseNumber(const std::string& s) {
  try {
    std::size_t used = 0;
    double d = std::stod(s, &used);
    return d;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

std::string substitute(const std::string& text, const Vars& vars, const Mark& at) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t open = text.find("${", pos);
    if (open == std::string::npos) break;
    std::size_t close = text.find('}', open);
    Mark here{at.file, at.line > 0 ? at.line + lineAt(text, open) - 1 : 0};
    if (close == std::string::npos) throw SourceError(here, "\"${\" without its \"}\"");
    std::string name = text.substr(open + 2, close - open - 2);
    auto it = vars.find(name);
    if (it == vars.end()) throw SourceError(here, "unknown parameter \"" + name + "\"");
    out.append(text, pos, open - pos).append(it->second);
    pos = close + 1;
  }
  return out.append(text, pos, std::string::npos);
}

std::optional<Rect> viewBox(const std::string& svg) {
  const auto root = rootTag(svg);
  if (!root) return std::nullopt;
  const std::string tag = svg.substr(root->begin, root->size());
  if (const auto box = attribute(tag, "viewBox", false, [](const Span&) { return true; })) {
    std::string nums = tag.substr(box->begin, box->size());
    std::replace(nums.begin(), nums.end(), ',', ' ');
    std::istringstream in(nums);
    Rect r;
    if (in >> r.x >> r.y >> r.w >> r.h && !r.empty()) return r;
    return std::nullopt;
  }
  const auto length = [&tag](const Span& v) { return plainLength(tag, v); };
  const auto w = attribute(tag, "width", true, length), h = attribute(tag, "height", true, length);
  if (w && h) {
    auto wv = parseNumber(tag.substr(w->begin, w->size())), hv = parseNumber(tag.substr(h->begin, h->size()));
    if (wv && hv && *wv > 0 && *hv > 0) return Rect{0, 0, *wv, *hv};
  }
  return std::nullopt;
}

void Materials::load(const std::string& dir) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(dir)) return;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".svg") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_file(file.c_str());
    if (!ok) throw SourceError(Mark{file.string(), 0}, std::string("not an SVG file: ") + ok.description());
    for (pugi::xpath_node defs : doc.select_nodes("//*[local-name()='defs']")) {
      for (pugi::xml_node el : defs.node().children()) {
        std::string id = el.attribute("id").value();
        if (id.empty()) continue;
        if (elements_.count(id))
          throw SourceError(Mark{file.string(), 0}, "material \"" + id + "\" is defined twice");
        std::ostringstream text;
        el.print(text, "", pugi::format_raw);
        elements_[id] = text.str();
        for (const Reference& r : references(text.str()))
          if (r.id != id) uses_[id].insert(r.id);
      }
    }
  }
}

std::set<std::string> Materials::ids() const {
  std::set<std::string> out;
  for (const auto& [id, text] : elements_) out.insert(id);
  return out;
}

std::string Materials::complete(const std::string& svg, const std::string& file) const {
  const std::set<std::string> own = definedIds(svg);
  std::set<std::string> wanted;
  for (const Reference& r : references(svg)) {
    if (own.count(r.id)) continue;
    if (!has(r.id)) throw SourceError(Mark{file, lineAt(svg, r.offset)}, "unknown material \"" + r.id + "\"");
    wanted.insert(r.id);
  }
  // What the wanted materials use, transitively.
  std::vector<std::string> todo(wanted.begin(), wanted.end());
  while (!todo.empty()) {
    std::string id = todo.back();
    todo.pop_back();
    auto it = uses_.find(id);
    if (it == uses_.end()) continue;
    for (const std::string& used : it->second)
      if (!own.count(used) && has(used) && wanted.insert(used).second) todo.push_back(used);
  }
  if (wanted.empty()) return svg;
  std::string defs = "<defs xmlns:xlink=\"http://www.w3.org/1999/xlink\">";
  for (const std::string& id : wanted) defs += elements_.at(id);
  defs += "</defs>";
  const auto root = rootTag(svg);
  if (!root) throw SourceError(Mark{file, 0}, "has no <svg> element");
  return svg.substr(0, root->end) + defs + svg.substr(root->end);
}

}  // namespace qv::packer
