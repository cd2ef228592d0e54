#include "io/DesktopOpener.h"

#include "io/SystemCalls.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <utility>

#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace DesktopOpener {

namespace {

// One xdg-open that was started: waited for through a descriptor of the process (pidfd), which
// becomes readable when it ends, so nothing blocks and nothing polls. It lives with the
// application, so that a process that ends after its result no longer counts is still reaped.
class Watch : public QObject {
public:
    Watch(pid_t pid, int pidfd, QObject* context, std::function<void(bool)> finished)
        : QObject(QCoreApplication::instance()), pid_(pid), pidfd_(pidfd), context_(context),
          finished_(std::move(finished)) {
        if (pidfd_.get() >= 0) {
            auto* ended = new QSocketNotifier(pidfd_.get(), QSocketNotifier::Read, this);
            connect(ended, &QSocketNotifier::activated, this, &Watch::reap);
        } else {
            // A system without process descriptors: looked at now and then instead.
            auto* look = new QTimer(this);
            connect(look, &QTimer::timeout, this, &Watch::reap);
            look->start(100);
        }
        auto* limit = new QTimer(this);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, this, [this] { report(true); });
        limit->start(ResultTimeLimitMs);
    }

private:
    void reap() {
        int status = 0;
        pid_t ended = 0;
        do {
            ended = ::waitpid(pid_, &status, WNOHANG);
        } while (ended < 0 && errno == EINTR);
        if (ended == 0)
            return;
        // Ended (or reaped by somebody else, which says nothing about how it went).
        report(ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        deleteLater();
    }

    void report(bool opened) {
        if (reported_)
            return;
        reported_ = true;
        if (context_ && finished_)
            finished_(opened);
    }

    pid_t pid_;
    SystemCalls::Descriptor pidfd_;
    QPointer<QObject> context_;
    std::function<void(bool)> finished_;
    bool reported_ = false;
};

} // namespace

bool Open(const QByteArray& address, QObject* context, std::function<void(bool opened)> finished) {
    if (!QCoreApplication::instance() || address.isEmpty() || address.contains('\0'))
        return false;
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    // A session of its own: the browser it starts outlives this program and its terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    QByteArray program("xdg-open");
    QByteArray argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return false;
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    new Watch(pid, pidfd, context, std::move(finished));
    return true;
}

} // namespace DesktopOpener
