#pragma once

class QString;

// The main window's client area as assistive technology sees it. A welcome panel placed in the
// area's viewport is left out of the area's own description (it lists only the screens), so a
// screen reader would never find the panel's captions. Once installed, the client area of the
// window named windowName lists its panel named panelName while the panel shows, then the
// screens; the panel is a pane within the area, named by its heading, the label headingName.
namespace ShellAccessibility {

// Installs the description, once; later calls change nothing.
void Install(const QString& windowName, const QString& panelName, const QString& headingName);

} // namespace ShellAccessibility
