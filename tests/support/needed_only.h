// A level's package cut down to what its rules say they need: on every view, only the named
// children that a "child VIEW PATH" line names, with every clip along their paths (unnamed ones,
// pictures that no rule can name, stay). A view whose rules reach any other clip fails its
// script on the cut package.
#pragma once

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/symbol.h"

namespace qv::testing {

inline Library onlyWhatIsNeeded(Library lib, const std::vector<std::string>& needs) {
  std::set<std::string> wanted;  // "view path"
  for (const std::string& n : needs) {
    std::istringstream words(n);
    std::string kind, view, path;
    words >> kind >> view >> path;
    if (kind != "child") continue;
    for (auto dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1))
      wanted.insert(view + " " + path.substr(0, dot));
    wanted.insert(view + " " + path);
  }
  // A symbol placed in several views (or places) is cut apart for each: every placement gets a
  // copy of its own, so that what one view needs is not cut away by another.
  std::function<void(Placement&, const std::string&, const std::string&)> prune =
      [&](Placement& placed, const std::string& view, const std::string& path) {
        const std::string own = placed.symbol + " in " + view + " " + path;
        lib.symbols[own] = lib.symbols.at(placed.symbol);
        placed.symbol = own;
        Symbol& s = lib.symbols.at(own);
        std::erase_if(s.children, [&](const Placement& p) {
          return !p.name.empty() && !wanted.contains(view + " " + path + "." + p.name);
        });
        for (Placement& p : s.children)
          if (!p.name.empty()) prune(p, view, path + "." + p.name);
      };
  Symbol& root = lib.symbols.at(lib.root);
  for (const auto& [view, frame] : root.labels) {
    if (!(view.starts_with("main") || view.starts_with("zoom") || view.starts_with("iner"))) continue;
    // Only what stands on this view alone: the heads-up display and backdrops across views stay.
    std::erase_if(root.children, [&, view = view, frame = frame](const Placement& p) {
      return p.from == frame && p.to == frame && !p.name.empty() && !wanted.contains(view + " " + p.name);
    });
    for (Placement& p : root.children)
      if (p.from == frame && p.to == frame && !p.name.empty()) prune(p, view, p.name);
  }
  return lib;
}

}  // namespace qv::testing
