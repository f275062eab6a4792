#include "packed_run.h"

#include <stdexcept>

namespace qv::fw::test {
namespace {

int frameOf(const Symbol& root, const std::string& label) {
  for (const auto& [l, frame] : root.labels)
    if (l == label) return frame;
  throw std::out_of_range("the test level has no view " + label);
}

}  // namespace

Library packedLibrary() {
  auto package = qv::testing::packedPackage(QUORVELS_PACKAGES_DIR, 99);
  if (!package) throw std::runtime_error("the build has not packed the test level");
  return package->library();
}

void placeOn(Library& lib, const std::string& label, Placement p) {
  Symbol& root = lib.symbols.at(lib.root);
  p.from = p.to = frameOf(root, label);
  for (PoseKey& key : p.keys) key.frame = p.from;
  root.children.push_back(std::move(p));
}

Placement& placedOn(Library& lib, const std::string& label, const std::string& name) {
  Symbol& root = lib.symbols.at(lib.root);
  const int frame = frameOf(root, label);
  for (Placement& p : root.children)
    if (p.name == name && p.from <= frame && frame <= p.to) return p;
  throw std::out_of_range("no " + name + " on " + label);
}

Placement& childOf(Symbol& symbol, const std::string& name) {
  for (Placement& p : symbol.children)
    if (p.name == name) return p;
  throw std::out_of_range(symbol.name + " has no child " + name);
}

Symbol& symbolOn(Library& lib, const std::string& label, const std::string& path) {
  const std::size_t dot = path.find('.');
  Symbol* at = &lib.symbols.at(placedOn(lib, label, path.substr(0, dot)).symbol);
  for (std::size_t start = dot; start != std::string::npos;) {
    const std::size_t next = path.find('.', start + 1);
    at = &lib.symbols.at(
        childOf(*at, path.substr(start + 1, next == std::string::npos ? next : next - start - 1)).symbol);
    start = next;
  }
  return *at;
}

}  // namespace qv::fw::test
