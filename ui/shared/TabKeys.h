#pragma once

class QTabWidget;
class QWidget;

// The keys that move through the tabs of a screen.
namespace TabKeys {

// Makes the tabs answer, besides the keys Qt gives them:
// - Up and Down in a tab bar that stands at the side (its tabs one below the other), as Left
//   and Right do there: to the tab above or below, stopping at the first and the last;
// - Ctrl+Tab and Ctrl+PageDown for the next tab, Ctrl+Shift+Tab and Ctrl+PageUp for the one
//   before, going round, wherever the keyboard focus is in screen. The focus then goes to the
//   tab bar, so that the change is seen and a screen reader says the tab.
void Attach(QTabWidget* tabs, QWidget* screen);

} // namespace TabKeys
