// What Windows and X11 let a program do with its own windows and Wayland leaves to the compositor.
#pragma once

class QWidget;

namespace zumo::desktop {

// Whether the program places and activates its own top-level windows. Windows, X11 and the
// offscreen platform let it; on Wayland the compositor does both and ignores or refuses the
// program.
bool programPlacesWindows();

// Centres window on its screen before the first show, where the program places windows.
void centre(QWidget &window);

// Makes window the active one, where the program may. Without a window manager nothing else
// would, and menu shortcuts only work in the active window.
void activate(QWidget &window);

// Ends the program at once with status where Qt's own ending may never come: on Wayland, Qt's
// client (6.4 and 6.8 alike) now and then deadlocks as the application is destroyed, its event
// thread waiting in wl_display_read_events for a read the main thread will never make, and the
// program lives on with no window (seen in 1 of 12 to 30 runs). Elsewhere it returns, and the
// caller ends as usual. Call it once the windows are gone; nothing of the program's is lost.
void endAvoidingWaylandTeardown(int status);

} // namespace zumo::desktop
