#pragma once

#include <QStringList>

class QMimeData;

// The files dropped on a window, byte for byte as the desktop named them: empty unless every
// address dropped names a file of this computer. What the files hold is judged when they are
// opened.
QStringList DroppedFiles(const QMimeData* dropped);
