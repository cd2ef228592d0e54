#pragma once

#include "common/Records.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Saved reading files on disk, for the program and zenthari-cli alike. The line format itself
// lives with the reading record; this is only the reading and writing of the bytes.
namespace ReadingFileIO {

// The reading a file holds, or nothing with the reason in *error (when given), in words that
// follow "the file could not be opened:": the file is missing, a folder, not a plain file (a
// named pipe or a device could keep the reader waiting for ever), cannot be read, is empty, or
// holds in its first 15 lines what no saved reading holds. The file is opened as SafeFile does
// it, so a name that turns into a pipe at the last moment is refused all the same. At most
// MaxReadingFileBytes are read, whatever the file's size.
std::optional<zenthari::ReadingRecord> TryReadReadingFile(const QString& path, QString* error);

// Writes a reading to a file, as AtomicFile replaces one: only once the new one is complete, so
// a failed write leaves an existing file as it was, and never over anything but a plain file.
// On failure returns false and says why in *error (when given).
bool WriteReadingFile(const QString& path, const zenthari::ReadingRecord& reading, QString* error);

// Characters (as zenthari::CharactersFileCannotKeep gives them) listed for a message: "ü, ø",
// an invisible one by its code ("U+0009"); past the first CharactersListed, how many more.
QString CharacterList(const std::vector<std::string>& characters);
inline constexpr std::size_t CharactersListed = 20;

} // namespace ReadingFileIO
