#pragma once

#include <QString>
#include <QStringList>

// Where the person's readings are: the folder the reading dialogs start in, and the readings
// opened or saved last, newest first, for "Open Recent". They are kept between runs in a small
// file of their own in the user's state folder ($XDG_STATE_HOME/zenthari/readings, else
// ~/.local/state/zenthari/readings), apart from the settings store. The file is read up to a
// bound and replaced atomically; one that is missing or damaged counts as no readings at all,
// and one that cannot be written costs only the list: the reading itself was opened or saved.
namespace RecentReadings {

// The readings the list keeps.
inline constexpr int MaxReadings = 10;
// A larger file is not a list this program wrote.
inline constexpr qint64 MaxFileBytes = 64 * 1024;

// The readings opened or saved last, newest first, at most MaxReadings, as absolute paths.
QStringList Readings();

// The folder the reading dialogs start in: the one where a reading was last opened or saved
// while it is still there, else the user's Documents folder, else the home folder.
QString Folder();

// A reading at path was opened or saved: it goes to the top of the list, its folder becomes the
// folder of readings, and the desktop's list of recently used files gets it too.
void Add(const QString& path);

// Takes a reading off the list (one that is no longer there).
void Forget(const QString& path);

// Whether something is still at path (a name as FileNames decodes it).
bool StillThere(const QString& path);

// The file the list is kept in.
QString ListFile();

} // namespace RecentReadings
