#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QString>

#include <optional>

// A read-only box for a paragraph of the program's texts: it wraps at the box's width, lines no
// longer than about 90 characters, and is always as tall as its whole paragraph at the width it
// has, so it never scrolls and never shows a scroll bar of its own. Where a screen has less room
// than its paragraphs need, the page around them scrolls as one (ScrollPage). Its text can be
// selected; Tab moves on; no text cursor blinks in it. What is copied from it is marked as the
// program's own text (ContentClipboard).
//
// A text given while the box is hidden is laid out when the box comes up, at the width it comes
// up with: laying a long text out at a width it is never shown with is wasted work.
class ParagraphBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // How the box tells the height it would like before it has a width: its paragraph laid out
    // line by line at the width it would like, or estimated from the paragraph's length,
    // generously, which costs next to nothing (for a box whose paragraph is rarely the tallest
    // thing beside it). Once it has a width its height is always measured.
    enum class Sizing { Measured, Estimated };

    explicit ParagraphBox(QWidget* parent = nullptr, Sizing sizing = Sizing::Measured);

    void setParagraph(const QString& text);
    // The paragraph, also one not yet laid out.
    QString paragraph() const { return pending_ ? *pending_ : toPlainText(); }

    // The height at which the box shows its whole paragraph when it is width wide.
    int wholeHeightForWidth(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return wholeHeightForWidth(width); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void showEvent(QShowEvent* event) override;
    // The box has nothing to scroll: the wheel scrolls the page it is on.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Room the box takes around its lines: the frame, and the padding inside it.
    int framing() const;
    qreal lineHeight() const;
    int measuredHeight(int width) const;

    Sizing sizing_;
    std::optional<QString> pending_;
    // Heights measured by width, for the paragraph and font they were measured with: the width
    // the box asks for and the width it has, mostly.
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QList<QPair<int, int>> measured_;
};
