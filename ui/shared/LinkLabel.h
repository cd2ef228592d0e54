#pragma once

#include "ui/shared/LaidOutText.h"

// A label that reacts to clicks, for the web links on every screen. It shows the program's own
// pointer picture while the mouse is over it. It is no stop of the Tab key, so that Enter on a
// screen runs the screen's button and not a link; screen readers find it as a link they can
// press.
class LinkLabel : public LaidOutLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text = {}, QWidget* parent = nullptr);

    // Whether the label is presented as a link: the welcome panel's plain captions react to
    // clicks too, but are text to read.
    bool isLink() const { return link_; }
    void setLink(bool link);

    // What a click does, for assistive technology's press action.
    void activate() { emit clicked(); }

    // A plain-text link that opens a page of the product web site when clicked; the text is also
    // its name for screen readers.
    static LinkLabel* ToPage(const QString& objectName, const QString& text, const QString& pageKey,
                             QWidget* parent);

    // The pointer that clickable controls show; shared with other clickable widgets.
    static QCursor LinkCursor();

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool link_ = true;
};
