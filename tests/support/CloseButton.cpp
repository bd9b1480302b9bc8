/*
 * Sends a window the message a window manager sends for its close button, so the program can end
 * by itself.
 */
#include "support/CloseButton.h"

#include <X11/Xlib.h>

bool pressCloseButton(const std::string& display, unsigned long window) {
  Display* server = XOpenDisplay(display.c_str());
  if (!server) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
  const bool sent = XSendEvent(server, window, False, NoEventMask, &event) != 0;
  // Closing the connection also flushes the event, which until then may only be queued.
  XCloseDisplay(server);
  return sent;
}
