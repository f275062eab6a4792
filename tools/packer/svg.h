// The SVG side of the packer: parameters into templates, materials into pictures, viewBoxes out.
// SVG is handled as text; only the kit's material files are parsed as XML.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/runtime/symbol.h"
#include "tools/packer/diagnostics.h"

namespace qv::packer {

using Vars = std::map<std::string, std::string>;

// Replaces each ${name} by its value. A name without a value is refused at its line, counted from
// `at` (the line where `text` starts).
std::string substitute(const std::string& text, const Vars& vars, const Mark& at);

// The viewBox of an SVG's root element (or its width and height), if it has one.
std::optional<Rect> viewBox(const std::string& svg);

// The gradients, filters and patterns of the kit, by id: every child of a <defs> in
// materials/*.svg that has an id.
class Materials {
 public:
  // Reads every *.svg in `dir`; a missing folder is an empty set. Throws SourceError on a file
  // that is not XML or an id defined twice.
  void load(const std::string& dir);
  bool has(const std::string& id) const { return elements_.count(id) > 0; }
  std::set<std::string> ids() const;

  // Makes `svg` self-contained: each url(#id) or href="#id" it does not define itself must be a
  // material (else refused at its line in `file`); those materials and the ones they use go into
  // a <defs> at the start of the document.
  std::string complete(const std::string& svg, const std::string& file) const;

 private:
  std::map<std::string, std::string> elements_;        // id -> the element as text
  std::map<std::string, std::set<std::string>> uses_;  // id -> ids it refers to
};

}  // namespace qv::packer
