// Writes the starting corpus of the save-file fuzzer: a few records of the shapes the game
// writes, and a few of the legal forms that other writers use. Usage: amf_seeds FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/amf/codec.h"

namespace {

using qv::Bytes;
using namespace qv::amf;

void put(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Object gameRecord() {
  Object r{{"saved", "saved"}, {"labelname", "zoom7"}, {"timeCount", std::int32_t{3600}}};
  for (int i = 1; i <= 12; ++i) r["puzzlesolved" + std::to_string(i)] = i % 3 == 0;
  for (int i = 1; i <= 8; ++i) {
    const std::int32_t kind = i + 4;
    r["inven" + std::to_string(i)] = i < 5 ? Array{true, true, kind, "i" + std::to_string(kind)} : Array{};
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: amf_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  put(folder, "empty", encode({}));
  put(folder, "game", encode(gameRecord()));
  put(folder, "scalars",
      encode({{"u", Value{}}, {"n", Value::Null{}}, {"d", 2.5}, {"big", std::int32_t{1 << 29}}}));
  put(folder, "nested", encode({{"o", Object{{"p", Object{{"q", Array{Object{}, Array{}}}}}}}}));
  // Sealed and dynamic members of a named class; an object reference; a named array member.
  put(folder, "sealed", {0x0A, 0x1B, 0x03, 'P', 0x03, 'x', 0x04, 0x05, 0x03, 'y', 0x03, 0x01});
  put(folder, "reference",
      {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x03, 0x01, 0x04, 0x01, 0x03, 'b', 0x09, 0x02, 0x01});
  put(folder, "named",
      {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x03, 0x03, 'k', 0x04, 0x01, 0x01, 0x04, 0x02, 0x01});
  std::cout << "seed corpus written to " << folder << "\n";
  return 0;
}
