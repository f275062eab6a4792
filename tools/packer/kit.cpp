#include "tools/packer/kit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace qv::packer {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> filesIn(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> out;
  if (!fs::is_directory(dir)) return out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

YAML::Node loadYaml(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw SourceError(Mark{file, 0}, "cannot be read");
  try {
    return YAML::Load(in);
  } catch (const YAML::Exception& e) {
    throw SourceError(Mark{file, e.mark.line + 1}, e.msg);
  }
}

std::string readText(const std::string& file, const Mark& from) {
  std::ifstream in(file, std::ios::binary);
  if (!in || fs::is_directory(file)) throw SourceError(from, "cannot read " + file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Kit::Kit(const std::string& root) : root_(root) {
  const fs::path base(root);
  materials_.load((base / "materials").string());
  for (const fs::path& f : filesIn(base / "materials", ".svg")) files_.insert(f.string());
  for (const char* folder : {"props", "hud"}) {
    for (const fs::path& f : filesIn(base / folder, ".yaml")) {
      std::string name = f.stem().string();
      if (props_.count(name))
        throw SourceError(Mark{f.string(), 0}, "prop \"" + name + "\" is also " + props_[name].file);
      props_[name] = PropSource{name, f.string(), loadYaml(f.string())};
      files_.insert(f.string());
    }
  }
  for (const fs::path& f : filesIn(base / "items", ".svg")) {
    items_[f.stem().string()] = f.string();
    files_.insert(f.string());
  }
}

const PropSource* Kit::prop(const std::string& name) const {
  auto it = props_.find(name);
  return it == props_.end() ? nullptr : &it->second;
}

std::optional<std::string> Kit::itemFile(const std::string& name) const {
  auto it = items_.find(name);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

}  // namespace qv::packer
