#include "io/ReadingHandOverFraming.h"

#include "io/FileNames.h"

#include <QtEndian>

#include <algorithm>

namespace ReadingHandOver {

QByteArray Answer(AnswerCode code) {
    QByteArray answer(Magic, sizeof Magic);
    answer.append(Version);
    answer.append(char(code));
    return answer;
}

namespace {

bool isTokenCharacter(char c) {
    return c > ' ' && c < 0x7f;
}

void appendLength(QByteArray& frame, qsizetype length) {
    char bytes[4];
    qToBigEndian(static_cast<quint32>(length), bytes);
    frame.append(bytes, sizeof bytes);
}

} // namespace

bool IsSendableToken(QByteArrayView activationToken) {
    return activationToken.size() <= MaxTokenBytes &&
           std::all_of(activationToken.begin(), activationToken.end(), isTokenCharacter);
}

QByteArray FrameRequest(const QString& absolutePath, QByteArrayView activationToken) {
    // The name goes as the system keeps it, byte for byte, whatever the locale's encoding.
    const QByteArray path = FileNames::ToNative(absolutePath);
    if (path.isEmpty() || !path.startsWith('/') || path.contains('\0') ||
        path.size() > MaxPathBytes)
        return {};
    const QByteArrayView token =
        IsSendableToken(activationToken) ? activationToken : QByteArrayView();
    QByteArray frame(Magic, sizeof Magic);
    frame.append(Version);
    appendLength(frame, 2 * FieldLengthBytes + path.size() + token.size());
    appendLength(frame, path.size());
    frame.append(path);
    appendLength(frame, token.size());
    frame.append(token);
    return frame;
}

Parsed ParseRequest(QByteArrayView bytes) {
    Parsed result;
    const auto invalid = [&result] {
        result.state = Parsed::State::Invalid;
        result.path.clear();
        result.activationToken.clear();
        return result;
    };
    // Each byte is judged as soon as it is there, so a stranger is turned away at its first
    // wrong byte.
    const qsizetype magicSeen = qMin(bytes.size(), qsizetype(sizeof Magic));
    if (bytes.first(magicSeen) != QByteArrayView(Magic, magicSeen))
        return invalid();
    if (bytes.size() <= qsizetype(sizeof Magic))
        return result;
    result.version = static_cast<unsigned char>(bytes[sizeof Magic]);
    // Nothing after the version byte is read by the rules of another version.
    if (result.version != Version) {
        result.state = Parsed::State::OtherVersion;
        return result;
    }
    if (bytes.size() < HeaderBytes)
        return result;
    const quint32 bodyLength = qFromBigEndian<quint32>(bytes.data() + sizeof Magic + 1);
    if (bodyLength < quint32(2 * FieldLengthBytes + 1) || bodyLength > quint32(MaxBodyBytes))
        return invalid();
    const qsizetype total = HeaderBytes + qsizetype(bodyLength);
    if (bytes.size() > total)
        return invalid();

    // The path field: it leaves room for the token's length, and the path begins with "/" and
    // holds no NUL however much of it has come.
    constexpr qsizetype PathStart = HeaderBytes + FieldLengthBytes;
    if (bytes.size() < PathStart)
        return result;
    const quint32 pathLength = qFromBigEndian<quint32>(bytes.data() + HeaderBytes);
    if (pathLength == 0 || pathLength > quint32(MaxPathBytes) ||
        qsizetype(pathLength) + 2 * FieldLengthBytes > qsizetype(bodyLength))
        return invalid();
    const QByteArrayView pathSoFar =
        bytes.sliced(PathStart).first(qMin(bytes.size() - PathStart, qsizetype(pathLength)));
    if ((!pathSoFar.isEmpty() && pathSoFar[0] != '/') || pathSoFar.contains('\0'))
        return invalid();

    // The token field: its length fills the body exactly, and every byte of it is printable.
    const qsizetype tokenLengthAt = PathStart + qsizetype(pathLength);
    if (bytes.size() < tokenLengthAt + FieldLengthBytes)
        return result;
    const quint32 tokenLength = qFromBigEndian<quint32>(bytes.data() + tokenLengthAt);
    if (tokenLength > quint32(MaxTokenBytes) ||
        qsizetype(pathLength) + qsizetype(tokenLength) + 2 * FieldLengthBytes !=
            qsizetype(bodyLength))
        return invalid();
    const QByteArrayView tokenSoFar = bytes.sliced(tokenLengthAt + FieldLengthBytes);
    if (!std::all_of(tokenSoFar.begin(), tokenSoFar.end(), isTokenCharacter))
        return invalid();
    if (bytes.size() < total)
        return result;

    result.state = Parsed::State::Complete;
    result.path = FileNames::FromNative(pathSoFar);
    result.activationToken = tokenSoFar.toByteArray();
    return result;
}

} // namespace ReadingHandOver
