// The level save file: "quorvel" followed by the level number and ".conf" in the app's private
// storage, holding the record as one AMF 3 object. The game writes nothing after the object;
// bytes after it are not read, as the format's own readers do, so a save that another writer
// padded still continues.
#pragma once

#include <string>

#include "framework/record.h"
#include "platform/device/device.h"

namespace qv::fw {

std::string saveFileName(int level);

// What reading a save file found.
struct SaveRead {
  SaveRecord record;    // empty unless the save was read whole
  std::string problem;  // for a damaged save: what was wrong, and where the file was kept
};

// The record from the file, taken only when the whole of it reads: an empty record when the
// file is missing or unreadable. A file that is there but is not one well-formed AMF 3 object,
// or holds a slot entry of the wrong form, is a damaged save: before anything can replace it, a
// copy is kept beside it (damagedFileName), and `problem` says so.
SaveRead readSaveFile(Storage& storage, int level);
// Where the damaged save of a level is kept: ".damaged" after the save file's name, then
// ".damaged2" to ".damaged9" for a different damaged file; copy 1 to 9.
std::string damagedFileName(int level, int copy);
// Writes the record whole; false when the device refused (the old file then stays as it was,
// and the device's `writeProblem` says why).
bool writeSaveFile(Storage& storage, int level, const SaveRecord& record);

}  // namespace qv::fw
