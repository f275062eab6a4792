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

// Refuses a map that has a key outside `allowed` (a misspelt field must not be ignored).
void onlyFields(const YAML::Node& map, const Scope& scope, std::initializer_list<const char*> allowed,
                const std::string& what);
bool isField(const std::string& key, std::initializer_list<const char*> fields);

}  // namespace qv::packer
