#pragma once

// What assistive technology meets in the manual's window, beyond what Qt tells it by itself:
// - the window is a window (frame), named by its title;
// - each heading is a heading, named by its text;
// - each text under a heading is a text a screen reader reads line by line as its cursor moves,
//   as the screens' text boxes are (Qt presents a text with links as a label, which a screen
//   reader reads whole, at best).
namespace ManualAccessibility {

// Once for the program; later calls change nothing.
void Install();

} // namespace ManualAccessibility
