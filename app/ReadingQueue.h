#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QTimer;

// Saved readings that came from outside (the command line, later starts), opened one after the
// other in the order they came, none lost. A reading waits while the way is not clear (a
// message, the report, a dialog or a menu is open, or there is no main window yet), so that
// nothing the user is busy with vanishes under their hands; once it clears (a modal window let
// the others go, a window hid or showed), the readings are opened in turn, each drawn before the
// next one comes. Nothing is polled.
class ReadingQueue : public QObject {
public:
    using Opener = std::function<void(const QString& path)>;
    using WayIsClear = std::function<bool()>;

    // More than this many waiting readings is more than anybody asked for on purpose; beyond
    // it a later start is told that the running copy is busy.
    static constexpr qsizetype MaxWaiting = 256;

    ReadingQueue(Opener open, WayIsClear wayIsClear, QObject* parent = nullptr);

    bool hasRoom() const { return waiting_.size() < MaxWaiting; }
    // Adds a reading at the end; false (and nothing added) when there is no room.
    bool add(const QString& path);
    // Forgets every waiting reading (the program is ending).
    void clear();
    const QStringList& waiting() const { return waiting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openNext();

    Opener open_;
    WayIsClear wayIsClear_;
    QStringList waiting_;
    QTimer* next_;
    bool opening_ = false;
};
