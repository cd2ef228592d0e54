#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QPainter;
class QRect;
class QLineEdit;
class QPushButton;
class QWidget;

// The program's one look: its colours, its style and the few ways the screens use them. Colours
// go through palettes rather than style sheets, which are slow to apply to a screen's every
// control.
//
// The look comes in two schemes, light and dark; the desktop's colour choice picks one at start.
// The colour names below stand for the colour of the scheme in force, so a window made after
// Apply() is dressed in it from its first frame. A change of scheme while the program runs
// reaches the windows made after it, and the desktop's own choice is read at start only.
namespace Theme {

enum class Scheme { Light, Dark };

extern const QColor& Night;   // bands behind gold lettering, dark in both schemes
extern const QColor& Gold;    // lettering on the night bands
extern const QColor& Heading; // headings and the values that stand out on the screens' face
extern const QColor& Ink;     // text
extern const QColor& Caption; // captions beside their values
extern const QColor& Link;    // texts that open a page when clicked
extern const QColor& Paper;   // the face of the screens and dialogs
extern const QColor& Client;  // the client area behind the screens
extern const QColor& Band;    // the bands of offers and buttons
extern const QColor& Rule;    // frames and dividing lines
extern const QColor& Focus;   // the ring around the control that has the keyboard focus

// The main window's night sky, dark in both schemes: the choice band from its top to its bottom,
// the banner from its left to its right, and the banner's stars (drawn faint, never at full
// strength).
struct SkyColours {
    QColor top, bottom, bannerLeft, bannerRight, star;
};
extern const SkyColours& Sky;
// The gold buttons that stand on the night sky, alike in both schemes: the face from its top to
// its bottom, lighter under the pointer and darker pressed; its outline, and its outline while it
// has the keyboard focus; the lettering, which the focus ring inside the outline shares.
struct GoldButtonColours {
    QColor top, bottom, hoverTop, hoverBottom, pressed, outline, focusOutline, ink;
};
extern const GoldButtonColours& GoldButtons;

// Widths that keep text easy to read: a paragraph no wider than about 90 characters, a hint
// (tooltip) no wider than 400 pixels.
inline constexpr int ParagraphCharacters = 90;
inline constexpr int HintWidth = 400;
// How thick the keyboard focus ring is, in pixels at 100 %.
inline constexpr int FocusRingWidth = 2;

// Dresses the application once, in the scheme the desktop has chosen: its style (Fusion with
// roomier buttons and a focus ring you can see, or the style named by QT_STYLE_OVERRIDE; a
// maximized screen keeps its title bar and window buttons), its palette, and hints that wrap.
// Later calls change nothing.
void Apply();
// Dresses the application in the scheme given, whatever the desktop has chosen: for programs
// that choose (the screenshots take both). Call it before the windows are made.
void Apply(Scheme scheme);
// The scheme in force (light until the application is dressed).
Scheme InForce();
// The desktop's colour choice as it stands now; light where the desktop states none.
Scheme DesktopScheme();

// A widget's background and text colours.
void Colour(QWidget* widget, const QColor& background, const QColor& text);
// A label's text colour, its background left as it is.
void TextColour(QWidget* widget, const QColor& text);
// A clickable text in the link colour (gold on a night band).
void AsLink(QLabel* label, bool onNight = false);
// A value that can be read and selected but not typed into: no frame, the page behind it, no
// text cursor, and room around the text for the focus ring.
void AsReadOnlyValue(QLineEdit* box);
// The colour of widget's focus ring where the scheme's own would not stand out against the
// widget's face (a face that keeps its colours in both schemes).
void SetFocusRingColour(QWidget* widget, const QColor& colour);
// The focus ring around face, for a control that draws its face itself rather than through the
// style (the style rings the others).
void PaintFocusRing(QPainter& painter, const QRect& face, const QWidget* widget);
// A document shown as it prints: dark text on white paper in either scheme.
void AsPrintedPage(QWidget* view);
// The button that Enter presses, marked so that it is recognised.
void AsDefaultButton(QPushButton* button);
// font in bold (when asked) and scaled by factor.
QFont Scaled(const QFont& font, double factor, bool bold);
// The width in pixels of about count average characters of widget's font.
int CharactersWide(const QWidget* widget, int count);

} // namespace Theme
