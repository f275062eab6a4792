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

// The record from the file, taken only when the whole of it reads: an empty record when there
// is no file. A file that the device refuses (too large, not a regular file, unreadable), that
// is not one well-formed AMF 3 object, or that holds a slot entry of the wrong form, is a damaged
// save: it is renamed aside (damagedFileName) before anything can replace it, and `problem` says
// what was wrong and where it went.
SaveRead readSaveFile(Storage& storage, int level);
// A save read whole that the level still cannot continue (`what` says why): kept aside like a
// damaged one; the sentence that says so.
std::string keepAsideUnfinishable(Storage& storage, int level, const std::string& what);
// Where a damaged save of a level is kept: ".damaged" after the save file's name, then
// ".damaged2" to ".damaged9" while the earlier names are taken; copy 1 to 9.
std::string damagedFileName(int level, int copy);
// Writes the record whole; false when the device refused (the old file then stays as it was,
// and the device's `writeProblem` says why).
bool writeSaveFile(Storage& storage, int level, const SaveRecord& record);

}  // namespace qv::fw
