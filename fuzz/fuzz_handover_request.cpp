// Arbitrary bytes as they arrive on the running copy's hand-over socket, judged after each byte
// as the receiver judges them: a verdict once reached never turns into another one by more
// bytes (a stranger stays a stranger, another version stays another version, a request with
// more after it is refused), and a whole request is exactly what the sender frames for its path
// and activation token.
#include "fuzz/FuzzCheck.h"

#include "io/FileNames.h"
#include "io/ReadingHandOverFraming.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace ReadingHandOver;
using State = Parsed::State;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Past a whole request and a byte the receiver reads nothing more.
    const qsizetype judged = qMin(input.size(), MaxRequestBytes + 1);
    State previous = State::NeedMore;
    int previousVersion = 0;
    for (qsizetype n = 0; n <= judged; ++n) {
        const QByteArrayView bytes = input.first(n);
        const Parsed parsed = ParseRequest(bytes);
        switch (previous) {
        case State::Invalid:
        case State::Complete:
            FUZZ_CHECK(parsed.state == State::Invalid);
            break;
        case State::OtherVersion:
            FUZZ_CHECK(parsed.state == State::OtherVersion && parsed.version == previousVersion);
            break;
        case State::NeedMore:
            break;
        }
        switch (parsed.state) {
        case State::NeedMore:
            FUZZ_CHECK(n < MaxRequestBytes);
            break;
        case State::Invalid:
            FUZZ_CHECK(parsed.path.isEmpty());
            break;
        case State::OtherVersion:
            FUZZ_CHECK(n >= 5 && parsed.version != Version && parsed.path.isEmpty());
            FUZZ_CHECK(static_cast<unsigned char>(bytes[4]) == parsed.version);
            break;
        case State::Complete: {
            FUZZ_CHECK(parsed.version == Version);
            FUZZ_CHECK(parsed.path.startsWith(QLatin1Char('/')));
            FUZZ_CHECK(!parsed.path.contains(QChar(0)));
            // The file's name comes back byte for byte.
            const QByteArray native = FileNames::ToNative(parsed.path);
            FUZZ_CHECK(native.size() <= MaxPathBytes);
            FUZZ_CHECK(native == bytes.sliced(HeaderBytes + FieldLengthBytes).first(native.size()));
            FUZZ_CHECK(IsSendableToken(parsed.activationToken));
            FUZZ_CHECK(FrameRequest(parsed.path, parsed.activationToken) == bytes);
            break;
        }
        }
        previous = parsed.state;
        previousVersion = parsed.version;
    }
    return 0;
}
