#pragma once

#include <QString>

class QWidget;

// What a screen reader is told beyond what Qt tells it by itself.
namespace ScreenReader {

// Installed once for the whole program, by the first screen:
// - a text box reached by Tab reports its focus before its caret and its selection, so that a
//   screen reader speaks every stop instead of moving on in silence;
// - a read-only value reached by Tab is not selected whole, so that its value is read rather
//   than a selection.
void Install();

// Speaks message once through a screen reader, as coming from widget: the result of a
// calculation when its screen opens. Where Qt has announcements, as one; before that, as a
// notification that appears beside widget (nothing is shown on the screen).
void Announce(QWidget* widget, const QString& message);

} // namespace ScreenReader
