#include "app/ReadingQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <QWidget>

#include <utility>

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
    if (!next_->isActive())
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
    // The way may have cleared when a modal window lets the others go again, when a window (a
    // menu, a pop-up) hides, or when one (the main window) shows: the queue looks again then,
    // and only then.
    bool mayHaveCleared = event->type() == QEvent::WindowUnblocked;
    if (event->type() == QEvent::Hide || event->type() == QEvent::Show) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        mayHaveCleared = widget && widget->isWindow();
    }
    if (mayHaveCleared && !waiting_.isEmpty() && !opening_ && !next_->isActive())
        next_->start(0);
    return QObject::eventFilter(watched, event);
}

void ReadingQueue::openNext() {
    // Opening a reading may show a message, whose own event loop must not open the next one.
    if (waiting_.isEmpty() || opening_)
        return;
    if (!wayIsClear_())
        return; // until the event filter sees the way clear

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
