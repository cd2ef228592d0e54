#pragma once

#include "ui/shared/Theme.h"

class QDBusConnection;

namespace Theme {

// How long start-up waits for the desktop's settings portal to say which colours it prefers.
// A portal that runs answers within a millisecond; one that must first be started by the bus
// takes longer, and one that hangs must not hold the program's first window back.
inline constexpr int PortalTimeoutMs = 400;

// The colour choice that the freedesktop settings portal on bus publishes
// (org.freedesktop.appearance color-scheme), waiting at most timeoutMs for the answer: dark for
// "prefer dark"; light for "prefer light", "no preference", no portal, a strange answer or none
// in time.
Scheme PortalScheme(const QDBusConnection& bus, int timeoutMs);

} // namespace Theme
