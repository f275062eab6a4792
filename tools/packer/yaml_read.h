// Reading values out of the YAML sources, each with its file and line for the message when it is
// wrong. Strings pass through parameter substitution: ${name} from the prop's parameters, and
// {i}, {row}, {col} from the copy of a repeated child.
#pragma once

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>

#include "tools/packer/svg.h"

namespace qv::packer {

struct Scope {
  std::string file;      // the YAML file being read
  std::string dir;       // where its relative paths start
  Vars params;           // ${name}
  Vars copy;             // {name}, only for a repeated child's own fields
  int fallbackLine = 0;  // for fields the packer put together itself (a repeat's copy)
  Scope forChildren() const {
    Scope s = *this;
    s.copy.clear();
    return s;
  }
};

Mark markOf(const YAML::Node& node, const Scope& scope);
[[noreturn]] void fail(const YAML::Node& node, const Scope& scope, const std::string& reason);

std::string str(const YAML::Node& node, const Scope& scope);
double num(const YAML::Node& node, const Scope& scope);
int whole(const YAML::Node& node, const Scope& scope);
bool boolean(const YAML::Node& node, const Scope& scope);
Point point(const YAML::Node& node, const Scope& scope);          // [x, y]
Rect rect(const YAML::Node& node, const Scope& scope);            // [x, y, w, h]
std::uint32_t color(const YAML::Node& node, const Scope& scope);  // "#rrggbb" or "#rrggbbaa"
HitShape hitShape(const YAML::Node& node, const Scope& scope);    // [x, y, w, h] or {polygon: [...]}
TextStyle textStyle(const YAML::Node& node, const Scope& scope);

// A new, empty map or list for fields that the packer puts together from nodes of the sources.
// yaml-cpp keeps each document's nodes in one pool, and a node built on its own that takes a node of
// another pool copies that whole pool into its own. So while a NodePool lives, every node made here
// shares its pool, which each source document joins once instead of once for every map made from
// it; composing a layout holds one.
YAML::Node freshNode(YAML::NodeType::value type);

class NodePool {
 public:
  NodePool();
  ~NodePool();
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

 private:
  friend YAML::Node freshNode(YAML::NodeType::value type);
  YAML::Node nodes_;
  NodePool* outer_;
};

// Refuses a map that has a key outside `allowed` (a misspelt field must not be ignored).
void onlyFields(const YAML::Node& map, const Scope& scope, std::initializer_list<const char*> allowed,
                const std::string& what);
bool isField(const std::string& key, std::initializer_list<const char*> fields);

}  // namespace qv::packer
