#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The program's one look: its colours, its style and the few ways the screens use them. Colours
// go through palettes rather than style sheets, which are slow to apply to a screen's every
// control.
namespace Theme {

inline const QColor Night{0x2f, 0x1b, 0x4e};   // bands behind gold lettering
inline const QColor Gold{0xf6, 0xd7, 0x7a};    // lettering on the night bands
inline const QColor Ink{0x2b, 0x1d, 0x5c};     // text and headings
inline const QColor Caption{0x4a, 0x34, 0x70}; // captions beside their values
inline const QColor Link{0x5b, 0x2c, 0x91};    // texts that open a page when clicked
inline const QColor Paper{0xfa, 0xf8, 0xfd};   // the face of the screens and dialogs
inline const QColor Client{0xf5, 0xf2, 0xfb};  // the client area behind the screens
inline const QColor Band{0xec, 0xe6, 0xf4};    // the bands of offers and buttons
inline const QColor Rule{0xc9, 0xbd, 0xdc};    // frames and dividing lines

// Widths that keep text easy to read: a paragraph no wider than about 90 characters, a hint
// (tooltip) no wider than 400 pixels.
inline constexpr int ParagraphCharacters = 90;
inline constexpr int HintWidth = 400;

// Dresses the application once: its style (Fusion with roomier buttons, and a maximized screen
// keeps its title bar and window buttons), its palette, and hints that wrap.
void Apply();

// A widget's background and text colours.
void Colour(QWidget* widget, const QColor& background, const QColor& text);
// A label's text colour, its background left as it is.
void TextColour(QWidget* widget, const QColor& text);
// A clickable text in the link colour (gold on a night band).
void AsLink(QLabel* label, bool onNight = false);
// A value that can be read and selected but not typed into: no frame, the page behind it.
void AsReadOnlyValue(QLineEdit* box);
// The button that Enter presses, marked so that it is recognised.
void AsDefaultButton(QPushButton* button);
// font in bold (when asked) and scaled by factor.
QFont Scaled(const QFont& font, double factor, bool bold);
// The width in pixels of about count average characters of widget's font.
int CharactersWide(const QWidget* widget, int count);

} // namespace Theme
