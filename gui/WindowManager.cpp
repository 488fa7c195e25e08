/*
 * Tells whether an X11 window manager has announced itself on the display, and reports none on
 * every other Qt platform. windowManagerRuns reaches the xcb connection through Qt's native X11
 * interface, and x11ManagerAnnounced asks the server for the announcement property.
 */
#include "gui/WindowManager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace zx {

namespace {

// An X11 window manager announces itself with _NET_SUPPORTING_WM_CHECK on
// the root window (the convention every current manager follows).
bool x11ManagerAnnounced(xcb_connection_t* c)
{
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // The only_if_exists flag is 1, so nothing is created here; if no client has made the atom
    // yet, the reply holds XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom) return false;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    // At most one 32-bit value of type WINDOW is read from the root window of the first screen,
    // and any value at all counts as an announcement.
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        c, xcb_get_property(c, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!property) return false;
    const bool announced = xcb_get_property_value_length(property) > 0;
    std::free(property);
    return announced;
}

}  // namespace

bool windowManagerRuns()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && x11ManagerAnnounced(x11->connection());
}

}  // namespace zx
