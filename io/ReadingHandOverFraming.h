#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bytes of a reading's hand-over (ReadingHandOver.h has the sockets that carry them): the
// request a second start sends, the answer of the running copy, and the judging of what has
// arrived so far. One request per connection:
//
//   "ZTHO"   4 bytes
//   V        1 byte: the version of this framing, Version
//   N        4 bytes, big-endian: the length of what follows, at most MaxBodyBytes
//   fields   the version's fields in their order, each as 4 bytes of length (big-endian) and
//            that many bytes, filling the body exactly. Version 3 has two fields:
//            the path: absolute, no NUL, 1 .. MaxPathBytes bytes, the file's name as the
//                system keeps it (see FileNames; UTF-8 where the name is valid UTF-8);
//            the activation token: 0 .. MaxTokenBytes printable ASCII characters (no blank),
//                the XDG_ACTIVATION_TOKEN the desktop gave the later start, which lets the
//                running copy take the focus on Wayland; empty when the start was given none.
//            (Version 2 had the path alone.)
//
// A field added later makes a new version. The version byte comes before anything whose
// meaning depends on it, so a peer of another version is told so and nothing is ever read by
// the rules of another version.
//
// The running copy answers "ZTHO", its own version and one code byte, then closes:
//   'A'  taken: the reading is in the running copy's queue and will be opened;
//   'B'  busy: too many readings wait already; nothing was taken;
//   'V'  another version: the version byte of the answer is the one the running copy speaks;
//        nothing was taken.
namespace ReadingHandOver {

inline constexpr char Magic[4] = {'Z', 'T', 'H', 'O'};
inline constexpr char Version = 3;
inline constexpr qsizetype HeaderBytes = 9;
inline constexpr qsizetype FieldLengthBytes = 4;
inline constexpr qsizetype MaxPathBytes = 4096;
inline constexpr qsizetype MaxTokenBytes = 1024;
inline constexpr qsizetype MaxBodyBytes = 2 * FieldLengthBytes + MaxPathBytes + MaxTokenBytes;
inline constexpr qsizetype MaxRequestBytes = HeaderBytes + MaxBodyBytes;
inline constexpr qsizetype AnswerBytes = 6;

enum class AnswerCode : char { Taken = 'A', Busy = 'B', OtherVersion = 'V' };
QByteArray Answer(AnswerCode code);

// True when the token can travel in a request: at most MaxTokenBytes printable ASCII characters
// without blanks (empty included).
bool IsSendableToken(QByteArrayView activationToken);

// The request that hands over a path with the activation token; empty when the path cannot be
// handed over (not absolute, empty, holding a NUL, longer than MaxPathBytes as the system keeps
// it). A token that cannot travel is left out: the reading matters more than the focus.
QByteArray FrameRequest(const QString& absolutePath, QByteArrayView activationToken = {});

struct Parsed {
    enum class State {
        NeedMore,     // a good beginning; the rest has not arrived yet
        Invalid,      // not a request of this framing, whatever follows
        OtherVersion, // a request of another version (in `version`); not read any further
        Complete      // one whole request, nothing after it
    };
    State state = State::NeedMore;
    int version = 0;            // the version byte, once it has come
    QString path;               // when Complete
    QByteArray activationToken; // when Complete; may be empty
};

// Judges the bytes received so far on one connection.
Parsed ParseRequest(QByteArrayView bytes);

} // namespace ReadingHandOver
