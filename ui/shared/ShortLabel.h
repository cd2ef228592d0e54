#pragma once

#include "ui/shared/LaidOutText.h"

#include <QString>

// A label of plain text: a caption, a short value. QLabel lays its text out afresh for each of
// its size hints (as wide as it likes, as narrow as it may be, one line high) and again to draw
// it; this label shapes its text once for all of them (LaidOutText), with the same result. A
// screen with dozens of captions comes up noticeably sooner.
//
// Anything else (no text, rich text, a picture, a mnemonic shown for a buddy) is measured and
// drawn as QLabel does it.
class ShortLabel : public LaidOutLabel {
public:
    // Plain text: whatever it is given is shown as it stands.
    explicit ShortLabel(QWidget* parent = nullptr) : LaidOutLabel(parent) {
        setTextFormat(Qt::PlainText);
    }
    ShortLabel(const QString& text, QWidget* parent) : LaidOutLabel(text, parent) {
        setTextFormat(Qt::PlainText);
    }
};
