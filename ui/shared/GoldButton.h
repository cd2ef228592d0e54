#pragma once

#include <QPushButton>

// A gold button for the night sky of the main window: a rounded face shaded from cream to honey,
// lighter under the pointer and darker pressed, outlined in dark gold, and lettered in deep
// indigo in either colour scheme. With the keyboard focus its outline turns white and an indigo
// ring stands inside it. Painted here from the theme's colours rather than by the style, whose
// faces follow the scheme.
class GoldButton : public QPushButton {
public:
    GoldButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
