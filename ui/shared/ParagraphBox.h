#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <optional>

// A read-only box for a paragraph of the program's texts: it wraps at the box's width, lines
// no longer than about 90 characters, shows whole lines only (no line cut in half at its bottom)
// and scrolls when the text is longer than the box. Its text can be selected; Tab moves on; no
// text cursor blinks in it.
//
// A text given while the box is hidden is laid out when the box comes up, at the width it
// comes up with: laying a long text out at a width it is never shown with is wasted work.
class ParagraphBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ParagraphBox(QWidget* parent = nullptr);

    void setParagraph(const QString& text);
    // The paragraph, also one not yet laid out.
    QString paragraph() const { return pending_ ? *pending_ : toPlainText(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> pending_;
};
