#pragma once

// Qt works in UTF-8. Started where the locale names another encoding (no LANG at all, as under
// cron or a systemd unit, or LANG=C), Qt 6.8 switches character handling to C.UTF-8 by itself
// and writes a note about it to standard error. The programs then behave exactly as in a UTF-8
// locale, so the note only alarms whoever reads their output.
namespace Utf8Locale {

// Call right before the application object is made, and EndQuietStart() right after it: in
// between, that one note is dropped and every other message goes on to the handler in force.
void BeginQuietStart();
void EndQuietStart();

} // namespace Utf8Locale
