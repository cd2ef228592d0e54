#pragma once

#include <QFont>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

class QPainter;

// Plain text measured and drawn as QFontMetrics::boundingRect and QPainter::drawText measure and
// draw it, to the pixel, but laid out only once for each width. Qt lays a text out afresh, shaping
// it anew, for every measurement and again to draw it, and a label is measured several times (as
// wide as it likes, as narrow as it may be, at each width a layout offers) before it is drawn: for
// a screen full of labels that is most of the work of coming up. Here the laid-out text is kept,
// for the most recent few hundred texts and widths, and drawn from the layout that measured it; a
// text that does not wrap is laid out once for every width. A screen that comes up again with the
// same captions lays none of them out again.
//
// Texts that need more than that (tabs, mnemonics, right-to-left text, justified lines, spaces at
// a line's end) are left to Qt: Handles says which.
namespace LaidOutText {

// Whether text with these drawing flags (Qt::AlignmentFlag and Qt::TextFlag) is measured and
// drawn here exactly as Qt would.
bool Handles(const QString& text, int flags);

// As QFontMetrics(font).boundingRect(rect, flags, text); text must be handled (Handles).
QRect BoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text);

// As painter.drawText(rect, flags, text) with the painter's font set to font and its pen the
// text's colour; text must be handled (Handles).
void Draw(QPainter& painter, const QFont& font, const QRect& rect, int flags, const QString& text);

// A label of plain text measured and drawn here: whether label is one (plain text that it
// neither lets be selected nor underlines for a buddy, with no picture), and its size for a width
// as QLabel works it out (width -1 for the size it would like, 0 for the narrowest it may be,
// QWIDGETSIZE_MAX for one line), and its text drawn as QLabel draws it.
bool HandlesLabel(const QLabel& label);
QSize LabelSizeForWidth(const QLabel& label, int width);
void PaintLabelText(const QLabel& label, QPainter& painter);

// A handled label's sizes, as QLabel gives them, kept until something they depend on changes: a
// label is asked again and again while its layout settles.
class LabelSizes {
public:
    QSize sizeHint(const QLabel& label);
    QSize minimumSizeHint(const QLabel& label);
    int heightForWidth(const QLabel& label, int width);

private:
    struct State {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int indent = 0;
        int margin = 0;
        int frameWidth = 0;
        QMargins contents;
        QSize minimum;
        int maximumWidth = 0;
        bool operator==(const State&) const = default;
    };
    void follow(const QLabel& label);

    State state_;
    QSize hint_;                         // invalid until measured
    QSize minimum_;                      // invalid until measured
    QList<std::pair<int, int>> heights_; // width, height
};

} // namespace LaidOutText

// A label measured and drawn here whenever its text allows it (HandlesLabel), and as QLabel
// does otherwise. Its sizes are kept until something they depend on changes.
class LaidOutLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable LaidOutText::LabelSizes sizes_;
};
