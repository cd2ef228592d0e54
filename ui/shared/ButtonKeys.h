#pragma once

// Enter on a focused push button, everywhere in the program.
namespace ButtonKeys {

// Installed once for the whole program, by the main window: Enter (Return or the keypad's
// Enter) presses the push button that has the keyboard focus, as Space does, in every window.
// Qt leaves Enter to a button only where it is a dialog's default or auto-default button;
// elsewhere the key went to the window, and a button outside a dialog never answered it. A
// default button that a window names keeps its role while the focus is on anything but a push
// button.
void Install();

} // namespace ButtonKeys
