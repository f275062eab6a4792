#include "tools/packer/svg.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <regex>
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

const std::regex& referencePattern() {
  static const std::regex re(R"(url\(\s*['"]?#([^'")\s]+)['"]?\s*\)|href\s*=\s*["']#([^"']+)["'])");
  return re;
}

std::vector<Reference> references(const std::string& text) {
  std::vector<Reference> refs;
  const std::regex& re = referencePattern();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    refs.push_back({m[1].matched ? m[1].str() : m[2].str(), static_cast<std::size_t>(m.position(0))});
  }
  return refs;
}

std::set<std::string> definedIds(const std::string& text) {
  static const std::regex re(R"(\sid\s*=\s*["']([^"']+)["'])");
  std::set<std::string> ids;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    ids.insert((*it)[1].str());
  return ids;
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
  static const std::regex root(R"(<svg\b[^>]*>)");
  std::smatch m;
  if (!std::regex_search(svg, m, root)) return std::nullopt;
  const std::string tag = m.str();
  static const std::regex box(R"(viewBox\s*=\s*["']([^"']*)["'])");
  if (std::regex_search(tag, m, box)) {
    std::string nums = m[1].str();
    std::replace(nums.begin(), nums.end(), ',', ' ');
    std::istringstream in(nums);
    Rect r;
    if (in >> r.x >> r.y >> r.w >> r.h && !r.empty()) return r;
    return std::nullopt;
  }
  static const std::regex width(R"(\swidth\s*=\s*["']([0-9.]+)(px)?["'])");
  static const std::regex height(R"(\sheight\s*=\s*["']([0-9.]+)(px)?["'])");
  std::smatch mw, mh;
  if (std::regex_search(tag, mw, width) && std::regex_search(tag, mh, height)) {
    auto w = parseNumber(mw[1].str()), h = parseNumber(mh[1].str());
    if (w && h && *w > 0 && *h > 0) return Rect{0, 0, *w, *h};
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
  static const std::regex root(R"(<svg\b[^>]*>)");
  std::smatch m;
  if (!std::regex_search(svg, m, root)) throw SourceError(Mark{file, 0}, "has no <svg> element");
  std::size_t after = static_cast<std::size_t>(m.position(0) + m.length(0));
  return svg.substr(0, after) + defs + svg.substr(after);
}

}  // namespace qv::packer
