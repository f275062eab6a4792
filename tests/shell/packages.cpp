#include "packages.h"

#include <zip.h>

#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <variant>

namespace qv::test {
namespace {

using nlohmann::json;

json key(int frame, Point at) {
  return json{{"frame", frame}, {"x", at.x}, {"y", at.y}};
}

json place(const std::string& name, const std::string& symbol, int from, int to, Point at = {}) {
  return json{
      {"name", name}, {"symbol", symbol}, {"from", from}, {"to", to}, {"keys", json::array({key(from, at)})}};
}

// A clip that takes the pointer over a box centred on its origin.
json button(double w = 60, double h = 44) {
  return json{{"frames", 1}, {"hit", {{"rect", {-w / 2, -h / 2, w, h}}}}};
}

json textField(const std::string& text) {
  return json{{"frames", 1},
              {"text", {{"text", text}, {"rect", {0, 0, 200, 30}}, {"size", 16}, {"color", "#ffffffff"}}},
              {"input", false}};
}

// `frames` frames, each stopping, nothing drawn.
json stopped(int frames) {
  json stops = json::array();
  for (int f = 1; f <= frames; ++f) stops.push_back(f);
  return json{{"frames", frames}, {"stops", stops}};
}

// Labels as the timeline lists them: [label, frame] pairs.
json labels(std::initializer_list<std::pair<const char*, int>> pairs) {
  json list = json::array();
  for (const auto& [label, frame] : pairs) list.push_back(json::array({label, frame}));
  return list;
}

json shellSymbols() {
  json s;
  s["ShellMc"] = {{"frames", 4}, {"labels", labels({{"Title", 2}, {"Levels", 3}})}, {"stops", {1, 2, 3, 4}}};
  json& shell = s["ShellMc"]["children"] = json::array();
  shell.push_back(place("intro", "Symbol1_1", 1, 1));
  shell.push_back(place("Titlecontinue", "btn", 2, 2, kTitleContinueAt));
  shell.push_back(place("decor", "Symbol8copy40_20", 2, 2, {100, 100}));
  shell.push_back(place("rateBtn", "Symbol22_22", 2, 3, {760, 40}));
  shell.push_back(place("storeBtn", "Symbol287copy_102", 2, 3, {700, 40}));
  shell.push_back(place("notice", "Symbol14_13", 2, 3, {400, 470}));
  shell.push_back(place("icon_clip1", "strip", 3, 3));
  shell.push_back(place("icon_clip2", "preview", 3, 3, kPreviewAt));
  shell.push_back(place("L1", "btn", 3, 3, kPrevArrowAt));
  shell.push_back(place("L2", "btn", 3, 3, kNextArrowAt));
  shell.push_back(place("txtInfo", "text", 3, 3, {0, 0}));
  shell.push_back(place("mcHider", "cover", 3, 3));
  shell.push_back(place("loadimg", "picture", 3, 3, {400, 250}));
  shell.push_back(place("mcLoadMC", "loadPanel", 3, 3));

  s["Symbol1_1"] = {{"frames", 113}};  // plays through once, then the shell takes over
  s["btn"] = button();
  s["Symbol8copy40_20"] = {{"frames", 3}, {"hit", {{"rect", {0, 0, 50, 50}}}}};
  s["Symbol22_22"] = button(44, 44);
  s["Symbol287copy_102"] = button(44, 44);
  s["Symbol14_13"] = {
      {"frames", 1},
      {"children", json::array({place("txt1", "wording", 1, 1), place("txt2", "wording", 1, 1),
                                place("goStoreBtn", "btn", 1, 1, {kNoticeStoreAt.x - 400, 0}),
                                place("closeBtn", "btn", 1, 1, {kNoticeCloseAt.x - 400, 0})})}};
  s["wording"] = stopped(2);
  s["text"] = textField("");

  // Two pages of ten icons: icon n stands at iconAt(n) on its page.
  s["strip"] = stopped(2);
  s["strip"]["children"] = json::array();
  for (int n = 1; n <= 20; ++n) {
    int page = n <= 10 ? 1 : 2;
    s["strip"]["children"].push_back(place("a" + std::to_string(n), "icon", page, page, iconAt(n)));
  }
  s["icon"] = stopped(2);
  s["icon"]["hit"] = {{"rect", {-25, -25, 50, 50}}};
  s["preview"] = stopped(20);
  s["preview"]["hit"] = {{"rect", {-100, -100, 200, 200}}};
  s["preview"]["children"] = json::array({place("mc", "shimmer", 1, 20)});
  s["shimmer"] = {{"frames", 4}, {"input", false}};
  s["cover"] = {{"frames", 1}, {"hit", {{"rect", {0, 0, 800, 500}}}}};
  s["picture"] = {{"frames", 1}, {"input", false}};

  s["loadPanel"] = {{"frames", 1},
                    {"children", json::array({place("LoaderBar1", "Symbol4copy17_90", 1, 1, {400, 250}),
                                              place("LoaderBar", "Symbol4copy3_86", 1, 1, {400, 250}),
                                              place("txtInfo1", "errorMessage", 1, 1),
                                              place("refresBtn", "btn", 1, 1, kRetryAt)})}};
  s["errorMessage"] = stopped(2);
  s["errorMessage"]["labels"] = labels({{"unreachable", 1}, {"damaged", 2}});
  s["Symbol4copy17_90"] = {{"frames", 40}, {"input", false}};
  s["Symbol4copy3_86"] = {{"frames", 100}, {"input", false}};

  s["popupMc"] = {{"frames", 1},
                  {"children", json::array({place("continu", "btn", 1, 1, {kContinueAt.x - 395.35, 0}),
                                            place("quit", "btn", 1, 1, {kQuitAt.x - 395.35, 0})})}};
  s["ratePrompt"] = {
      {"frames", 1},
      {"children", json::array({place("titleTxt", "text", 1, 1), place("messageTxt", "text", 1, 1),
                                place("rateNowBtn", "btn", 1, 1, kRateNowAt),
                                place("laterBtn", "btn", 1, 1, kLaterAt)})}};
  return s;
}

std::string timeline(const std::string& root, const json& symbols) {
  return json{{"format", kPackageFormat}, {"root", root}, {"sounds", json::object()}, {"symbols", symbols}}
      .dump();
}

std::unique_ptr<Package> openOrThrow(Bytes bytes) {
  auto opened = Package::open(std::move(bytes));
  if (auto* reason = std::get_if<std::string>(&opened)) throw std::runtime_error(*reason);
  return std::move(std::get<std::unique_ptr<Package>>(opened));
}

}  // namespace

Point iconAt(int level) {
  int slot = (level - 1) % 10;
  return {60.0 + 60.0 * (slot % 5), 200.0 + 80.0 * (slot / 5)};
}

Bytes zipArchive(const std::map<std::string, std::string>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(buffer);  // the archive's close would free it; its bytes are read after
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("cannot make a zip archive");
  for (const auto& [name, content] : entries) {
    // The data must stay put until the archive is closed: `entries` outlives this function's close.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write a zip archive");
  Bytes bytes;
  if (zip_source_open(buffer) == 0) {
    std::uint8_t chunk[4096];
    zip_int64_t n;
    while ((n = zip_source_read(buffer, chunk, sizeof chunk)) > 0)
      bytes.insert(bytes.end(), chunk, chunk + n);
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  return bytes;
}

Bytes shellPackageBytes() {
  return zipArchive({{"timeline.json", timeline("ShellMc", shellSymbols())}});
}

std::unique_ptr<Package> shellPackage() {
  return openOrThrow(shellPackageBytes());
}

Bytes levelPackageBytes(std::size_t padding) {
  json s;
  s["levelRoot"] = {{"frames", 1}, {"children", json::array({place("gameMc", "gameMc", 1, 1)})}};
  s["gameMc"] = stopped(7);
  s["gameMc"]["labels"] =
      labels({{"add", 2}, {"start", 3}, {"inst", 4}, {"game", 5}, {"main1", 6}, {"cong", 7}});
  s["gameMc"]["children"] =
      json::array({place("pauseMc", "pauseScreen", 1, 7), place("startPicture", "backdrop", 3, 3)});
  s["backdrop"] = {
      {"frames", 1},
      {"picture", {{"file", "start.webp"}, {"rect", {0, 0, 800, 500}}, {"pixels", {1600, 1000}}}}};
  s["pauseScreen"] = stopped(2);
  // The shell never decodes a picture: any bytes stand for it.
  std::map<std::string, std::string> entries{{"timeline.json", timeline("levelRoot", s)},
                                             {"start.webp", "a picture"}};
  if (padding > 0) {
    std::string noise(padding, '\0');
    std::mt19937 random(7);
    for (char& c : noise) c = static_cast<char>(random());
    entries["padding.bin"] = noise;  // random, so the archive is as large
  }
  return zipArchive(entries);
}

Bytes packageWithoutLevelClip() {
  json s;
  s["levelRoot"] = stopped(1);
  return zipArchive({{"timeline.json", timeline("levelRoot", s)}});
}

}  // namespace qv::test
