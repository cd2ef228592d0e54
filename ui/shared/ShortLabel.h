#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>

// A label of one line of plain text: a caption, a short value. QLabel lays its text out three
// times to find its size hints (as wide as it likes, as narrow as it may be, one line high),
// which for one line of plain text all come out the same; this label lays it out once, with the
// same result. A screen with dozens of captions comes up noticeably sooner.
//
// Anything else (no text, wrapping, rich text, a picture, a mnemonic shown for a buddy) is
// measured as QLabel measures it.
class ShortLabel : public QLabel {
public:
    // Plain text: whatever it is given is shown as it stands.
    explicit ShortLabel(QWidget* parent = nullptr) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
    }
    ShortLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
    }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // What the measurement depends on besides the text.
    struct Measured {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        int indent = 0;
        int margin = 0;
        int frameWidth = 0;
        QMargins contents;
        QSize minimum;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Measured&) const = default;
    };

    bool isOneLine() const;
    Measured current() const;

    mutable Measured measured_;
    mutable QSize hint_; // invalid until measured
};
