// A window manager's close button, for an X server that has no window manager. Xlib's macros stay behind this header.
#pragma once

#include <string>

/// Asks the window to close, and tells whether the request was sent.
bool pressCloseButton(const std::string& display, unsigned long window);
