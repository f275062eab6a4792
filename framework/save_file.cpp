#include "framework/save_file.h"

#include "platform/amf/codec.h"

namespace qv::fw {
namespace {

constexpr int kDamagedCopies = 9;

// Something is under the name, whether the device reads it or not.
bool taken(const Storage& storage, const std::string& name) {
  return storage.read(name) || !storage.readProblem().empty();
}

// Moves the damaged save aside to the first free name and says where. A rename, not a copy: it
// needs no room on a full disk nor memory for a huge file, and leaves the save's own name free.
std::string keepDamaged(Storage& storage, int level) {
  for (int copy = 1; copy <= kDamagedCopies; ++copy) {
    const std::string name = damagedFileName(level, copy);
    if (taken(storage, name)) continue;
    if (storage.rename(saveFileName(level), name)) return "it is kept as " + name;
    if (taken(storage, name)) continue;  // another copy of the game took the name meanwhile
    const std::string why = storage.writeProblem();
    return "it could not be kept aside" + (why.empty() ? std::string() : " (" + why + ")");
  }
  return "it could not be kept aside: " + damagedFileName(level, 1) + " to " +
         damagedFileName(level, kDamagedCopies) + " are taken";
}

SaveRead damaged(Storage& storage, int level, const std::string& what) {
  return {SaveRecord(), "the save " + saveFileName(level) + " is damaged (" + what + "); " +
                            keepDamaged(storage, level) + ", and the level starts anew"};
}

}  // namespace

std::string keepAsideUnfinishable(Storage& storage, int level, const std::string& what) {
  return damaged(storage, level, what).problem;
}

std::string saveFileName(int level) {
  return "quorvel" + std::to_string(level) + ".conf";
}

std::string damagedFileName(int level, int copy) {
  return saveFileName(level) + ".damaged" + (copy > 1 ? std::to_string(copy) : std::string());
}

SaveRead readSaveFile(Storage& storage, int level) {
  auto bytes = storage.read(saveFileName(level));
  if (!bytes) {
    const std::string refused = storage.readProblem();
    if (refused.empty()) return {};  // no save: a new game
    return damaged(storage, level, refused);
  }
  auto object = amf::decode(*bytes);
  if (!object) return damaged(storage, level, "it is not one well-formed record");
  SaveRecord record(std::move(*object));
  if (const auto slotProblem = record.slotFormProblem()) return damaged(storage, level, *slotProblem);
  return {std::move(record), {}};
}

bool writeSaveFile(Storage& storage, int level, const SaveRecord& record) {
  return storage.write(saveFileName(level), amf::encode(record.data()));
}

}  // namespace qv::fw
