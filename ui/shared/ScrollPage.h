#pragma once

#include <QPointer>
#include <QScrollArea>

// A part of a screen that scrolls as one page where the screen has less room than it needs: its
// texts never scroll each in a box of their own, so there is one scroll bar at most, and only
// up and down (its content wraps to its width). A control inside that gets the keyboard focus is
// scrolled into view, and so is the text cursor of a text inside as it moves, so a person going
// by the keys (or a screen reader following them) always sees where they are.
//
// It asks for the room its whole content would like, so that a screen with room to spare shows
// everything without scrolling; it can shrink to a few lines.
class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    // The page takes content as its widget; objectName names the page itself.
    ScrollPage(QWidget* content, const QString& objectName, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shows widget (or, for a text, its cursor) inside the page, scrolling the least there is
    // to scroll.
    void bringIntoView(QWidget* widget);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Puts the content into the page, the first time the page shows.
    void takeContent();
    void followTextCursors();
    // Shows the scroll bar when the content does not fit the page, decided from the room the
    // page has whatever the bar: never a bar that stays only because it took the width that
    // made it needed.
    void updateScrollBar();

    QPointer<QWidget> content_;
};
