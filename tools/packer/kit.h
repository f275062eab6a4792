// The kit: materials, props, items and heads-up display parts shared by every package.
#pragma once

#include <yaml-cpp/yaml.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "tools/packer/svg.h"

namespace qv::packer {

struct PropSource {
  std::string name;
  std::string file;  // its yaml
  YAML::Node yaml;
};

// Reads a YAML file; a syntax error is refused with its file and line.
YAML::Node loadYaml(const std::string& file);

// Reads a whole text file; a missing one is refused at `from`.
std::string readText(const std::string& file, const Mark& from);

class Kit {
 public:
  // Reads materials/, props/, hud/ and items/ under `root`; missing folders are empty.
  explicit Kit(const std::string& root);
  const std::string& root() const { return root_; }
  const Materials& materials() const { return materials_; }
  const PropSource* prop(const std::string& name) const;
  std::optional<std::string> itemFile(const std::string& name) const;
  // Every file the kit consists of, for the build's dependency list.
  const std::set<std::string>& files() const { return files_; }

 private:
  std::string root_;
  Materials materials_;
  std::map<std::string, PropSource> props_;
  std::map<std::string, std::string> items_;
  std::set<std::string> files_;
};

}  // namespace qv::packer
