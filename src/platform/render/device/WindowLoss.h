#pragma once

namespace vantor::WindowLoss {

/// Takes over from Xlib's own handlers, which end the process at the first failed request and when the display's
/// connection breaks. A request that fails because one of the watched windows no longer exists, or a broken
/// connection to a watched display, quits the game as the close button does; the rest go to the handler before.
/// `display` is an Xlib Display*, `window` an X11 window of the game's on it.
void watch(void* display, unsigned long window);

/// The window or its display has gone: nothing may be drawn or shown any more.
bool happened();

/// The connection to the display broke. The graphics driver's threads may then wait for ever on answers that never
/// come, and must not be asked to finish anything.
bool disconnectedFromDisplay();

/// Settles what was asked of `display` (an Xlib Display*, or null), forgets the watched windows and puts back the
/// handlers that were there before. Called as the last window goes, before its display is closed.
void reset(void* display);

} // namespace vantor::WindowLoss
