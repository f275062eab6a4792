#include "framework/save_file.h"

#include "platform/amf/codec.h"

namespace qv::fw {

std::string saveFileName(int level) {
  return "quorvel" + std::to_string(level) + ".conf";
}

SaveRecord readSaveFile(const Storage& storage, int level) {
  auto bytes = storage.read(saveFileName(level));
  if (!bytes) return {};
  auto object = amf::decode(*bytes);
  return object ? SaveRecord(std::move(*object)) : SaveRecord();
}

bool writeSaveFile(Storage& storage, int level, const SaveRecord& record) {
  return storage.write(saveFileName(level), amf::encode(record.data()));
}

}  // namespace qv::fw
