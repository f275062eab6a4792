#include "app/demo_stage.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/webp_encode.h"

namespace qv::app {

namespace {

using Pixels = std::vector<std::uint8_t>;

void put(Pixels& px, int i, std::uint32_t rgba) {
  for (int k = 0; k < 4; ++k)
    px[static_cast<std::size_t>(4 * i + k)] = static_cast<std::uint8_t>(rgba >> (24 - 8 * k));
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double ca = (a >> shift) & 0xff;
    const double cb = (b >> shift) & 0xff;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

Bytes gradient(int w, int h, std::uint32_t top, std::uint32_t bottom) {
  Pixels px(static_cast<std::size_t>(4 * w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) put(px, y * w + x, mix(top, bottom, h > 1 ? y / double(h - 1) : 0));
  }
  return sdl::encodeWebp(w, h, px.data());
}

Bytes disc(int d, std::uint32_t inside, std::uint32_t rim) {
  Pixels px(static_cast<std::size_t>(4 * d * d), 0);
  const double r = d / 2.0;
  for (int y = 0; y < d; ++y) {
    for (int x = 0; x < d; ++x) {
      const double dist = std::hypot(x + 0.5 - r, y + 0.5 - r);
      if (dist <= r) put(px, y * d + x, dist > r - 2 ? rim : mix(inside, rim, dist / r * 0.6));
    }
  }
  return sdl::encodeWebp(d, d, px.data());
}

Symbol pictureSymbol(const std::string& name, Rect rect, int pw, int ph) {
  Symbol s;
  s.name = name;
  s.picture = Picture{name + ".webp", rect, pw, ph};
  return s;
}

Placement place(const std::string& name, const std::string& symbol, Point at, int from = 1, int to = 3) {
  Placement p;
  p.name = name;
  p.symbol = symbol;
  p.from = from;
  p.to = to;
  p.keys.push_back({from, Pose{at.x, at.y}});
  return p;
}

}  // namespace

struct DemoStage::Files : PackageFiles {
  std::map<std::string, Bytes> files;
  std::optional<Bytes> read(const std::string& file) const override {
    auto it = files.find(file);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

// The pictures, drawn in code, and the symbols that place them.
void DemoStage::buildLibrary() {
  auto& f = files_->files;
  f["backdrop.webp"] = gradient(4, 50, 0x1d2b45ff, 0x3f6e6aff);
  f["door.webp"] = gradient(24, 36, 0x9a5b2eff, 0x5b3118ff);
  f["ball.webp"] = disc(48, 0xffe28aff, 0xc98a1cff);
  f["knob.webp"] = disc(32, 0xf4f4f4ff, 0x9aa4b0ff);
  f["track.webp"] = gradient(2, 4, 0x8090a0ff, 0x506070ff);
  f["blade.webp"] = gradient(2, 2, 0xe8f0ffff, 0xb8c8e0ff);

  auto add = [this](Symbol s) { library_.symbols[s.name] = std::move(s); };
  add(pictureSymbol("backdrop", {0, 0, kStageWidth, kStageHeight}, 4, 50));
  add(pictureSymbol("door", {-60, -90, 120, 180}, 24, 36));
  add(pictureSymbol("ball", {-30, -30, 60, 60}, 48, 48));
  add(pictureSymbol("knob", {-20, -20, 40, 40}, 32, 32));
  add(pictureSymbol("track", {-20, -4, kTrackLength + 40, 8}, 2, 4));
  add(pictureSymbol("blade", {-50, -6, 100, 12}, 2, 2));

  Symbol title;
  title.name = "title";
  title.text = TextStyle{"", {0, 0, 400, 50}, 36, 0xf6e7c8ff, TextStyle::Align::Center, true};
  title.takesInput = false;
  add(title);

  Symbol spinner;
  spinner.name = "spinner";
  spinner.frames = 8;
  Placement blade = place("blade", "blade", {0, 0}, 1, 8);
  blade.keys.push_back({8, Pose{0, 0, 1, 1, 157.5}});
  spinner.children.push_back(blade);
  add(spinner);

  Symbol root;
  root.name = "demo";
  root.frames = 3;
  root.labels = {{"home", 2}, {"away", 3}};
  root.stops = {1, 2, 3};
  root.children = {place("backdrop", "backdrop", {0, 0}),
                   place("title", "title", {200, 30}),
                   place("door", "door", kDoor),
                   place("ball", "ball", {kBallHome, 250}),
                   place("spinner", "spinner", {560, 220}),
                   place("track", "track", kKnob),
                   place("knob", "knob", kKnob)};
  add(root);
  library_.root = "demo";
}

DemoStage::DemoStage(Stage& stage) : files_(std::make_unique<Files>()) {
  buildLibrary();
  root_ = Clip::make(library_, "demo", files_.get());
  stage.root().addChild(root_);
  Clip* r = root_.get();
  Clip* ball = &r->at("ball");
  Clip* spin = &r->at("spinner");
  Clip* knob = &r->at("knob");
  Clip* caption = &r->at("title");
  Stage* s = &stage;
  stage_ = s;

  spin->stop();  // it plays once on each arrival at "away", from its first frame to its last
  spin->setFrameScript(7, [spin] { spin->stop(); });
  r->setFrameScript(0, [r] { r->jumpTo("home"); });
  r->setFrameScript(1, [=] {
    caption->setText("home");
    s->tween(*ball, TweenProperty::X, kBallHome, kTweenMs);
  });
  r->setFrameScript(2, [=] {
    caption->setText("away");
    s->tween(*ball, TweenProperty::X, kBallAway, kTweenMs);
    spin->playFrom(1);
  });
  r->at("door").setHandCursor(true);
  r->at("door").on(ClipEvent::Click, "demo",
                   [r](const Event&) { r->jumpTo(r->label() == "home" ? "away" : "home"); });
  r->at("backdrop").setTakesInput(false);
  knob->on(ClipEvent::Press, "demo", [knob](const Event&) {
    knob->beginDrag(Rect{kKnob.x, kKnob.y, kTrackLength, 0});
  });
  stage.on(StageEvent::Release, "demo-knob", [knob] { knob->endDrag(); });
}

DemoStage::~DemoStage() {
  stage_->off(StageEvent::Release, "demo-knob");
  if (root_ && root_->parent()) root_->parent()->removeChild(*root_);
}

Clip& DemoStage::clip() {
  return *root_;
}

}  // namespace qv::app
