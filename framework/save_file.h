// The level save file: "quorvel" followed by the level number and ".conf" in the app's private
// storage, holding the record as one AMF 3 object and nothing else.
#pragma once

#include <string>

#include "framework/record.h"
#include "platform/device/device.h"

namespace qv::fw {

std::string saveFileName(int level);
// The record from the file; an empty record when the file is missing, unreadable, not one
// well-formed AMF 3 value, or a value that is not an object.
SaveRecord readSaveFile(const Storage& storage, int level);
// Writes the record whole; false when the device refused (the old file then stays as it was).
bool writeSaveFile(Storage& storage, int level, const SaveRecord& record);

}  // namespace qv::fw
