#include "io/Utf8Locale.h"

#include <QString>
#include <QtGlobal>

namespace Utf8Locale {

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's note begins "Detected locale "C" with character encoding "ANSI_X3.4-1968", which is not
// UTF-8." and goes on to say that it has switched to a UTF-8 locale. A note that it could not
// switch is passed on: then something is wrong with the system.
bool isSwitchNote(const QString& message) {
    return message.startsWith(QLatin1String("Detected locale")) &&
           message.contains(QLatin1String("which is not UTF-8")) &&
           message.contains(QLatin1String("has switched to"));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && isSwitchNote(message))
        return;
    // Qt hands back its own handler when none was installed, never null.
    previousHandler(type, context, message);
}

} // namespace

void BeginQuietStart() {
    previousHandler = qInstallMessageHandler(handler);
}

void EndQuietStart() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

} // namespace Utf8Locale
