#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// File names as the system keeps them: bytes, which need not be valid UTF-8 whatever the
// locale says (a file copied from an old disk, a name written by another program). Qt's own
// conversion puts U+FFFD for such a byte, and the file of that name is then another file or
// none. Here every byte comes back: UTF-8 is decoded as such, and a byte that is not part of
// valid UTF-8 is kept as one of the 128 code points U+DC80..U+DCFF, which no valid UTF-8 can
// give; turned back into bytes, each of them is its byte again.
namespace FileNames {

QString FromNative(QByteArrayView bytes);
QByteArray ToNative(QStringView name);

// The program's arguments after the program name, decoded so.
QStringList Arguments(int argc, const char* const* argv);

// The folder the program was started in, decoded so; empty when it cannot be told.
QString CurrentFolder();

} // namespace FileNames
