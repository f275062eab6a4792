#include "tools/packer/emit.h"

#include <algorithm>
#include <cmath>

#include "tools/packer/hash.h"

namespace qv::packer {
namespace {

int percent(double scale) {
  if (scale >= 1) return 100;
  return std::clamp(static_cast<int>(std::ceil(scale * 20 - 1e-9)) * 5, 5, 100);
}

double largestScale(const Child& c) {
  double s = 0;
  for (const PoseKey& k : c.keys) s = std::max({s, std::fabs(k.pose.scaleX), std::fabs(k.pose.scaleY)});
  return s;
}

int pixels(double units, int pct) {
  double px = std::min(units * kPixelsPerUnit * pct / 100.0, 1e7);  // beyond any limit, and safe to round
  return std::max(1, static_cast<int>(std::lround(px)));
}

class Emitter {
 public:
  explicit Emitter(std::map<std::string, PictureJob>& jobs) : jobs_(jobs) {}

  std::string symbol(const NodePtr& node, int pct) {
    auto key = std::pair{node.get(), pct};
    if (auto it = done_.find(key); it != done_.end()) return it->second;
    const std::string name = pct == 100 ? node->name : node->name + "@" + std::to_string(pct);
    done_[key] = name;
    Symbol s;
    s.name = name;
    s.frames = node->frames;
    s.labels = node->labels;
    s.stops = node->stops;
    std::sort(s.stops.begin(), s.stops.end());
    s.stops.erase(std::unique(s.stops.begin(), s.stops.end()), s.stops.end());
    s.text = node->text;
    s.hit = node->hit;
    s.takesInput = node->takesInput;
    s.passesInput = node->passesInput;
    s.denseBoard = node->dense;
    if (node->picture) s.picture = picture(*node->picture, pct);
    for (const Child& c : node->children) {
      // Only what has pictures needs a copy of its own at a smaller scale.
      int childPct = drawsPictures(*c.node) ? percent(pct / 100.0 * largestScale(c)) : 100;
      s.children.push_back({c.name, symbol(c.node, childPct), c.from, c.to, c.keys});
    }
    out_.library.symbols[name] = std::move(s);
    return name;
  }

  Emitted take() { return std::move(out_); }

  bool drawsPictures(const Node& n) {
    if (auto it = draws_.find(&n); it != draws_.end()) return it->second;
    bool draws = n.picture.has_value();
    for (const Child& c : n.children) draws = draws || drawsPictures(*c.node);
    return draws_[&n] = draws;
  }
  Library& library() { return out_.library; }

 private:
  Picture picture(const PictureSource& src, int pct) {
    const int fullW = pixels(src.box.w, 100), fullH = pixels(src.box.h, 100);
    if (fullW > kMaxPicturePixels || fullH > kMaxPicturePixels)
      throw SourceError(Mark{src.file, 0}, "its picture would be " + std::to_string(fullW) + " x " +
                                               std::to_string(fullH) + " pixels, more than " +
                                               std::to_string(kMaxPicturePixels) + " a side");
    const std::string key = Hasher().add(src.svg).add(fullW).add(fullH).add(kPackerVersion).hex();
    PictureJob& job = jobs_[key];
    job.key = key;
    job.svg = src.svg;
    job.file = src.file;
    job.width = fullW;
    job.height = fullH;
    const int w = pixels(src.box.w, pct), h = pixels(src.box.h, pct);
    job.sizes.insert({w, h});
    Picture p;
    p.id = pictureFile(key, w, h);
    p.rect = src.box;
    p.pixelWidth = w;
    p.pixelHeight = h;
    out_.pictures[p.id] = bakedName(key, w, h);
    return p;
  }

  std::map<std::string, PictureJob>& jobs_;
  std::map<std::pair<const Node*, int>, std::string> done_;
  std::map<const Node*, bool> draws_;
  Emitted out_;
};

}  // namespace

std::string bakedName(const std::string& key, int width, int height) {
  return Hasher().add(key).add(width).add(height).hex() + ".webp";
}

std::string pictureFile(const std::string& key, int width, int height) {
  return "pictures/" + bakedName(key, width, height).substr(0, 20) + ".webp";
}

Emitted emit(const Composed& composed, std::map<std::string, PictureJob>& jobs) {
  Emitter e(jobs);
  e.library().root = e.symbol(composed.root, 100);
  for (const NodePtr& n : composed.exported) e.symbol(n, 100);
  Emitted out = e.take();
  for (const auto& [name, file] : composed.sounds) out.library.sounds[name] = "sounds/" + name + ".ogg";
  return out;
}

}  // namespace qv::packer
