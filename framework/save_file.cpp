#include "framework/save_file.h"

#include "platform/amf/codec.h"

namespace qv::fw {
namespace {

constexpr int kDamagedCopies = 9;

// Keeps the damaged bytes under the first free name (or the one that holds them already) and
// says where; nothing is replaced.
std::string keepDamaged(Storage& storage, int level, const Bytes& bytes) {
  for (int copy = 1; copy <= kDamagedCopies; ++copy) {
    const std::string name = damagedFileName(level, copy);
    const auto there = storage.read(name);
    if (there == bytes) return "it was kept earlier as " + name;
    if (there) continue;
    if (storage.write(name, bytes)) return "it is kept as " + name;
    const std::string why = storage.writeProblem();
    return "it could not be kept aside" + (why.empty() ? std::string() : " (" + why + ")");
  }
  return "it could not be kept aside: " + damagedFileName(level, 1) + " to " +
         damagedFileName(level, kDamagedCopies) + " are taken";
}

}  // namespace

std::string saveFileName(int level) {
  return "quorvel" + std::to_string(level) + ".conf";
}

std::string damagedFileName(int level, int copy) {
  return saveFileName(level) + ".damaged" + (copy > 1 ? std::to_string(copy) : std::string());
}

SaveRead readSaveFile(Storage& storage, int level) {
  auto bytes = storage.read(saveFileName(level));
  if (!bytes) return {};
  auto object = amf::decode(*bytes);
  SaveRecord record = object ? SaveRecord(std::move(*object)) : SaveRecord();
  const auto slotProblem = object ? record.slotFormProblem() : std::nullopt;
  if (object && !slotProblem) return {std::move(record), {}};
  const std::string what = object ? *slotProblem : "it is not one well-formed record";
  return {SaveRecord(), "the save " + saveFileName(level) + " is damaged (" + what + "); " +
                            keepDamaged(storage, level, *bytes) + ", and the level starts anew"};
}

bool writeSaveFile(Storage& storage, int level, const SaveRecord& record) {
  return storage.write(saveFileName(level), amf::encode(record.data()));
}

}  // namespace qv::fw
