// Writes the starting corpus of the package fuzzer: small archives that open, so that mutations
// start past the zip layer and reach the timeline and the files it names. Each built package
// gives its timeline alone and a slim archive of it, whose pictures and sounds keep only their
// first bytes; a few archives made here add the smallest forms.
// Usage: package_seeds FOLDER [PACKAGES_FOLDER]
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/package/package.h"
#include "platform/package/timeline.h"
#include "tools/packer/archive.h"

namespace {

namespace fs = std::filesystem;
using qv::Bytes;
using Entries = std::map<std::string, qv::packer::ArchiveEntry>;

// The fuzzer's input limit (its -max_len); a seed beyond it would be cut below a whole archive.
constexpr std::size_t kSeedLimit = 128u << 10;
constexpr std::size_t kFileHead = 32;  // what a slim archive keeps of each file: a WebP header whole

Bytes bytesOf(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

void put(const fs::path& folder, const std::string& name, const Bytes& bytes) {
  if (bytes.size() > kSeedLimit) {
    std::cout << "skipped " << name << ": " << bytes.size() << " bytes\n";
    return;
  }
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The files a library names, each with the first bytes of the real one (or of `stub`).
Entries namedFiles(const qv::Library& lib, const qv::Package* source, const Bytes& stub) {
  Entries entries;
  auto add = [&](const std::string& file) {
    Bytes head = stub;
    if (source)
      if (auto whole = source->read(file))
        head.assign(whole->begin(), whole->begin() + std::min(whole->size(), kFileHead));
    entries[file] = {head, false};
  };
  for (const auto& [name, symbol] : lib.symbols)
    if (symbol.picture) add(symbol.picture->id);
  for (const auto& [name, file] : lib.sounds) add(file);
  return entries;
}

void slimCopies(const fs::path& folder, const fs::path& packages) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(packages, error)) {
    if (entry.path().extension() != qv::kPackageExtension) continue;
    auto opened = qv::Package::openFile(entry.path().string());
    auto* package = std::get_if<std::unique_ptr<qv::Package>>(&opened);
    if (!package) continue;
    const std::string stem = entry.path().stem().string();
    const Bytes timeline = *(*package)->read("timeline.json");
    put(folder, stem + "-timeline", timeline);
    Entries entries = namedFiles((*package)->library(), package->get(), {});
    entries["timeline.json"] = {timeline, true};
    put(folder, stem + "-slim", qv::packer::archiveBytes(entries));
  }
}

void smallest(const fs::path& folder) {
  const std::string root = R"({"format": 1, "root": "gameMc", "symbols": {"gameMc": {"frames": 1}}})";
  put(folder, "root-only", qv::packer::archiveBytes({{"timeline.json", {bytesOf(root), true}}}));
  const std::string placed = R"({"format": 1, "root": "gameMc", "sounds": {"s": "sounds/s.ogg"},
    "symbols": {"gameMc": {"frames": 2, "labels": [["main1", 2]], "stops": [1, 2],
      "children": [{"name": "c", "symbol": "pic", "from": 1, "to": 2,
                    "keys": [{"frame": 1, "x": 5, "sx": 0.5}, {"frame": 2, "r": 30, "a": 0.5, "v": false}]}]},
    "pic": {"frames": 1, "picture": {"file": "pictures/p.webp", "rect": [0, 0, 10, 10], "pixels": [20, 20]},
            "text": {"text": "t", "rect": [0, 0, 4, 4], "color": "#112233ff", "align": "center"},
            "hit": {"polygon": [[0, 0], [4, 0], [2, 3]]}, "passes": false, "dense": true}}})";
  auto lib = std::get<qv::Library>(qv::decodeTimeline(placed));
  const Bytes webpHead = {'R', 'I', 'F', 'F', 0x1a, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L'};
  Entries entries = namedFiles(lib, nullptr, webpHead);
  entries["timeline.json"] = {bytesOf(placed), false};  // stored, so its bytes lie open to mutation
  put(folder, "every-field", qv::packer::archiveBytes(entries));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: package_seeds FOLDER [PACKAGES_FOLDER]\n";
    return 2;
  }
  const fs::path folder = argv[1];
  fs::remove_all(folder);
  fs::create_directories(folder);
  smallest(folder);
  if (argc == 3) slimCopies(folder, argv[2]);
  std::cout << "seed corpus written to " << folder << "\n";
  return 0;
}
