#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QString>

#include <optional>

// A read-only box for a paragraph of the program's texts: it wraps at the box's width, lines
// no longer than about 90 characters, shows whole lines only (no line cut in half at its bottom)
// and scrolls when the text is longer than the box, with a scroll bar only then. Its text can
// be selected; Tab moves on; no text cursor blinks in it. What is copied from it is marked as
// the program's own text (ContentClipboard).
//
// It asks for the room its whole paragraph needs at a comfortable reading width, so that a
// screen with room to spare shows the paragraph without scrolling; where the screen has less
// room, a paragraph of a few lines stays whole and a longer one gives up all but a few.
//
// A text given while the box is hidden is laid out when the box comes up, at the width it
// comes up with: laying a long text out at a width it is never shown with is wasted work.
class ParagraphBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // How the box finds the height its whole paragraph needs: laid out line by line, or
    // estimated from the paragraph's length, generously, which costs next to nothing (for a box
    // whose paragraph is rarely the tallest thing beside it).
    enum class Sizing { Measured, Estimated };

    explicit ParagraphBox(QWidget* parent = nullptr, Sizing sizing = Sizing::Measured);

    void setParagraph(const QString& text);
    // The paragraph, also one not yet laid out.
    QString paragraph() const { return pending_ ? *pending_ : toPlainText(); }

    // The height at which the box shows its whole paragraph when it is width wide (estimated,
    // never too low, for an estimating box).
    int wholeHeightForWidth(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Room the box takes around its lines: the frame, and the padding inside it.
    int framing() const;
    qreal lineHeight() const;
    void keepWholeLines();

    Sizing sizing_;
    std::optional<QString> pending_;
    // Heights measured by width, for the paragraph and font they were measured with: the width
    // the box asks for and the width it has, mostly.
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QList<QPair<int, int>> measured_;
};
