#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdio>

namespace zenthari::cli {

// Standard input as a device that hands over whatever has arrived, without waiting to fill the
// caller's buffer: a program that writes one request and waits gets its answer.
class StandardInput : public QIODevice {
public:
    StandardInput();
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;
};

// Standard input, output or error that the caller closed is opened on /dev/null, so that no
// file the program opens later takes its place and receives its answers or messages.
void ReopenClosedStandardStreams();

// True when standard output was closed when the program started: an answer written there is
// thrown away, which is a failure to report, not a success.
bool StandardOutputWasClosed();

// Reads all of a device, but never more than `limit` + 1 bytes, so that the caller can tell
// an overlong input from one that fits.
QByteArray ReadAtMost(QIODevice& device, qint64 limit);

// The exit status of a run that ends on bad input, an unknown command or a file that cannot be
// read or written.
inline constexpr int BadInput = 2;

// Why nothing can be written on standard output, for the messages that say so.
inline const QString OutputClosed = QStringLiteral("standard output is closed");

// Writes the bytes on the stream and flushes it; false when not all of them went out.
bool WriteTo(FILE* stream, const QByteArray& bytes);

// Prints on standard output; an answer that cannot be written is a failure, not a success.
// Returns the exit status: 0, or BadInput once the failure is reported.
int PrintOut(const QString& text);

// Reports on standard error, after the program's name; returns BadInput.
int Fail(const QString& message);

} // namespace zenthari::cli
