#include "app/ReadingQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace {
// While the way is blocked the queue looks again this often, besides whenever a modal window
// closes; a closing menu sends no event of its own.
constexpr int BlockedRetryMs = 200;
} // namespace

ReadingQueue::ReadingQueue(Opener open, WayIsClear wayIsClear, QObject* parent)
    : QObject(parent), open_(std::move(open)), wayIsClear_(std::move(wayIsClear)),
      next_(new QTimer(this)) {
    next_->setSingleShot(true);
    connect(next_, &QTimer::timeout, this, &ReadingQueue::openNext);
}

bool ReadingQueue::add(const QString& path) {
    if (path.isEmpty() || !hasRoom())
        return false;
    waiting_.append(path);
    if (waiting_.size() == 1) {
        // Told at once when a modal window that blocked the others goes away.
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(this);
    }
    if (!next_->isActive() || next_->interval() != 0)
        next_->start(0);
    return true;
}

void ReadingQueue::clear() {
    waiting_.clear();
    next_->stop();
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ReadingQueue::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowUnblocked && !waiting_.isEmpty() && !opening_)
        next_->start(0);
    return QObject::eventFilter(watched, event);
}

void ReadingQueue::openNext() {
    // Opening a reading may show a message, whose own event loop must not open the next one.
    if (waiting_.isEmpty() || opening_)
        return;
    if (!wayIsClear_()) {
        next_->start(BlockedRetryMs);
        return;
    }
    opening_ = true;
    const QString path = waiting_.takeFirst();
    open_(path);
    opening_ = false;
    if (waiting_.isEmpty()) {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
        return;
    }
    // Back to the event loop first, so that the reading just opened is drawn.
    next_->start(0);
}
