#include "io/SingleInstance.h"

#include "io/SystemCalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SingleInstance {

namespace {

std::unique_ptr<QLockFile> heldLock;

QString nameOrDefault(const QString& programName) {
    if (!programName.isEmpty())
        return programName;
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("zenthari") : name;
}

void say(QString* problem, const QString& why) {
    if (problem)
        *problem = why;
}

bool isPrivateFolder(const struct stat& status) {
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// A folder of the user's own under the temporary folder, for a desktop without a runtime
// folder. Anybody may create names there, so what is found under the name is looked at through
// the opened folder itself: it must be a real folder (not a link) of this user, and is made
// private when it is not yet. One that belongs to somebody else is never used: a lock planted
// there could keep the program from starting.
QString ownTemporaryFolder(QString* problem) {
    const QString path =
        QDir::tempPath() + QStringLiteral("/zenthari-%1").arg(static_cast<qulonglong>(geteuid()));
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        say(problem, QStringLiteral("the folder %1 cannot be made: %2")
                         .arg(path, SystemCalls::ErrorText(errno)));
        return {};
    }
    const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        say(problem, QStringLiteral("%1 is not a folder that can be used: %2")
                         .arg(path, SystemCalls::ErrorText(errno)));
        return {};
    }
    struct stat status {};
    bool usable = ::fstat(folder, &status) == 0 && S_ISDIR(status.st_mode);
    if (usable && status.st_uid != geteuid()) {
        say(problem, QStringLiteral("the folder %1 belongs to another user").arg(path));
        usable = false;
    } else if (usable && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0 &&
               ::fchmod(folder, S_IRWXU) != 0) {
        say(problem, QStringLiteral("the folder %1 cannot be made private").arg(path));
        usable = false;
    } else if (!usable) {
        say(problem, QStringLiteral("%1 is not a folder that can be used").arg(path));
    }
    ::close(folder);
    return usable ? path : QString();
}

} // namespace

QString LockFolder(QString* problem) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (runtime.startsWith('/') && ::stat(runtime.constData(), &status) == 0 &&
        isPrivateFolder(status))
        return QFile::decodeName(runtime);
    return ownTemporaryFolder(problem);
}

QString DisplaySession() {
    const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    bool useX11 = platforms.isEmpty();
    bool useWayland = platforms.isEmpty();
    QStringList others;
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString plugin = entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (plugin == QLatin1String("xcb"))
            useX11 = true;
        else if (plugin.startsWith(QLatin1String("wayland")))
            useWayland = true;
        else if (!plugin.isEmpty())
            others.append(plugin);
    }
    QStringList parts;
    if (useWayland && (!wayland.isEmpty() || !platforms.isEmpty()))
        // Qt's own default when WAYLAND_DISPLAY is unset.
        parts.append(QStringLiteral("wayland:") +
                     (wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland));
    if (useX11 && (!x11.isEmpty() || !platforms.isEmpty())) {
        // host:number.screen; the screens of one display are one session, and "unix" is the
        // local host spelt out.
        const qsizetype colon = x11.lastIndexOf(QLatin1Char(':'));
        QString host = colon < 0 ? QString() : x11.left(colon);
        if (host == QLatin1String("unix"))
            host.clear();
        const QString number = x11.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
        parts.append(QStringLiteral("x11") +
                     (host.isEmpty() ? QString() : QLatin1Char('-') + host) + QLatin1Char(':') +
                     number);
    }
    parts += others;
    const QString session = parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char('+'));

    // As a part of a file name: characters that have no place there are replaced, and then a
    // short checksum of the whole keeps two sessions apart that would otherwise look alike.
    QString name;
    bool changed = false;
    for (const QChar c : session) {
        const bool kept = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          QStringLiteral("._:+-").contains(c);
        name += kept ? c : QLatin1Char('_');
        changed = changed || !kept;
    }
    if (name.size() > 48) {
        name.truncate(40);
        changed = true;
    }
    if (changed) {
        // FNV-1a: the same in every process, unlike qHash.
        quint32 sum = 2166136261u;
        for (const char byte : session.toUtf8())
            sum = (sum ^ quint8(byte)) * 16777619u;
        name += QStringLiteral("-%1").arg(sum, 8, 16, QLatin1Char('0'));
    }
    return name;
}

namespace {

QString instanceName(const QString& programName) {
    return nameOrDefault(programName) + QLatin1Char('@') + DisplaySession();
}

} // namespace

QString LockFilePath(const QString& programName) {
    return LockFolder() + QLatin1Char('/') + instanceName(programName) + QStringLiteral(".lock");
}

QString SocketPath(const QString& programName) {
    return LockFolder() + QLatin1Char('/') + instanceName(programName) + QStringLiteral(".socket");
}

Result Acquire(const QString& programName, QString* problem) {
    if (heldLock)
        return Result::Acquired;
    const QString folder = LockFolder(problem);
    if (folder.isEmpty())
        return Result::Unavailable;
    const QString path =
        folder + QLatin1Char('/') + instanceName(programName) + QStringLiteral(".lock");
    auto lock = std::make_unique<QLockFile>(path);
    // Only a lock whose process has gone counts as stale, however old it is: a copy that has
    // been running for days still holds its lock.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        heldLock = std::move(lock);
        return Result::Acquired;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return Result::AlreadyRunning;
    say(problem, QStringLiteral("the lock file %1 cannot be made").arg(path));
    return Result::Unavailable;
}

void Release() {
    heldLock.reset();
}

bool Holds() {
    return heldLock != nullptr;
}

} // namespace SingleInstance
