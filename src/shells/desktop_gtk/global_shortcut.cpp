/*
 * Calls back when one key combination is pressed, whichever window has the focus. The constructor
 * chooses once between a grab on the X server and the portal, so exactly one of the two pointers
 * is set, and hold passes each request to that one. On the X side, grab replaces whatever was held
 * before, and on_event picks the combination's events out of GDK's stream and posts the callback.
 */
#include "shells/desktop_gtk/global_shortcut.hpp"

#include <gtk/gtk.h>

#include <array>

#include "shells/desktop_gtk/main_thread.hpp"
#include "shells/desktop_gtk/portal_shortcut.hpp"
#include "shells/desktop_gtk/window_backend.hpp"

// Last: Xlib's macros (None, Status, True...) would clash with names in the headers above.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace lumora::shells::desktop_gtk {
namespace {

// The X server's modifier bits of a combination: Alt and Super as the keyboard's map places them.
unsigned modifier_mask(GdkDisplay* display, const desktop::KeyCombination& key) {
  unsigned mask =
      (key.ctrl ? GDK_CONTROL_MASK : 0) | (key.shift ? GDK_SHIFT_MASK : 0) | (key.alt ? GDK_MOD1_MASK : 0);
  auto state = static_cast<GdkModifierType>(key.super ? GDK_SUPER_MASK : 0);
  // Adds the real modifier behind Super; the mask below then cuts off GDK's virtual bits, which
  // the X server does not know. Where Super sits on Mod4, Ctrl+Super gives 4 | 64 = 68.
  gdk_keymap_map_virtual_modifiers(gdk_keymap_get_for_display(display), &state);
  return (mask | state) & (ShiftMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask);
}

}  // namespace

// A keycode_ other than 0 means that grabs may be held on the server, and release must undo them.
// GDK's filter list holds this object's address, hence no copies.
class GlobalShortcut::XKeyGrab {
 public:
  explicit XKeyGrab(GdkDisplay* display)
      : display_(display),
        xdisplay_(GDK_DISPLAY_XDISPLAY(display)),
        root_(gdk_x11_window_get_xid(gdk_get_default_root_window())),
        num_lock_(XkbKeysymToModifiers(xdisplay_, XK_Num_Lock)) {
    gdk_window_add_filter(gdk_get_default_root_window(), on_event, this);
  }
  ~XKeyGrab() {
    release();
    gdk_window_remove_filter(gdk_get_default_root_window(), on_event, this);
  }
  XKeyGrab(const XKeyGrab&) = delete;
  XKeyGrab& operator=(const XKeyGrab&) = delete;

  // The earlier combination is given up first, so a failed grab leaves nothing held. `pressed` is
  // stored only on success.
  desktop::GlobalKeyState grab(const desktop::KeyCombination& key, std::function<void()> pressed) {
    release();
    const KeySym symbol = XStringToKeysym(key.keysym.c_str());
    // A name X does not know and a symbol no key produces both end as code 0.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(xdisplay_, symbol);
    if (!code) {
      g_warning("No key of this keyboard gives %s", key.keysym.c_str());
      return desktop::GlobalKeyState::invalid;
    }
    const unsigned modifiers = modifier_mask(display_, key);
    gdk_x11_display_error_trap_push(display_);
    // The server compares modifiers exactly, so a single grab would go deaf as soon as CapsLock or
    // NumLock was on.
    for (const unsigned locks : lock_variants()) {
      XGrabKey(xdisplay_, code, modifiers | locks, root_, False, GrabModeAsync, GrabModeAsync);
    }
    // Waits for the server's answer to every grab.
    const int error = gdk_x11_display_error_trap_pop(display_);
    // Set before the error is looked at: release returns at once while keycode_ is 0 and would
    // leave the granted variants grabbed.
    keycode_ = code;
    modifiers_ = modifiers;
    if (error) {
      release();  // those of the variants that were granted
      if (error == BadAccess) return desktop::GlobalKeyState::taken;
      g_warning("The X server refused to pass %s to the program (error %d)", key.keysym.c_str(), error);
      return desktop::GlobalKeyState::invalid;
    }
    pressed_ = std::move(pressed);
    return desktop::GlobalKeyState::active;
  }

  void release() {
    if (!keycode_) return;
    gdk_x11_display_error_trap_push(display_);
    for (const unsigned locks : lock_variants()) XUngrabKey(xdisplay_, keycode_, modifiers_ | locks, root_);
    gdk_x11_display_error_trap_pop_ignored(display_);
    keycode_ = 0;
    pressed_ = nullptr;
    down_ = false;
  }

 private:
  // Without a NumLock modifier num_lock_ is 0 and the last two merely repeat the first two.
  [[nodiscard]] std::array<unsigned, 4> lock_variants() const {
    return {0, LockMask, num_lock_, LockMask | num_lock_};
  }

  // A held key repeats as presses alone (GDK asks for detectable auto-repeat): one toggle per stroke.
  static GdkFilterReturn on_event(GdkXEvent* native, GdkEvent*, gpointer data) {
    auto& self = *static_cast<XKeyGrab*>(data);
    const auto* event = static_cast<XEvent*>(native);
    if ((event->type != KeyPress && event->type != KeyRelease) || !self.keycode_ ||
        event->xkey.keycode != self.keycode_)
      return GDK_FILTER_CONTINUE;
    // Modifiers are not compared on release: the user may let go of Ctrl before the key, and down_
    // would then stay set and swallow the next press.
    if (event->type == KeyRelease) {
      self.down_ = false;
      return GDK_FILTER_REMOVE;
    }
    // With CapsLock on, Ctrl arrives as 4 | 2 = 6; without the lock bit it is 4 again and matches.
    // Pointer button bits are dropped too.
    const unsigned held = event->xkey.state & ~(LockMask | self.num_lock_) &
                          (ShiftMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask);
    if (held != self.modifiers_) return GDK_FILTER_CONTINUE;
    if (!self.down_ && self.pressed_) post_to_main(self.pressed_);
    self.down_ = true;
    return GDK_FILTER_REMOVE;
  }

  GdkDisplay* display_;
  Display* xdisplay_;
  Window root_;
  unsigned num_lock_;
  KeyCode keycode_ = 0;
  unsigned modifiers_ = 0;
  std::function<void()> pressed_;
  bool down_ = false;
};

GlobalShortcut::GlobalShortcut() {
  if (x11_sees_every_window()) {
    x_grab_ = std::make_unique<XKeyGrab>(gdk_display_get_default());
  } else {
    portal_ = std::make_unique<PortalShortcut>();
  }
}

// Defined here because unique_ptr can only delete the two classes where they are complete.
GlobalShortcut::~GlobalShortcut() = default;

void GlobalShortcut::hold(std::optional<desktop::KeyCombination> key, std::function<void()> pressed,
                          std::function<void(desktop::GlobalKeyState)> settled) {
  if (portal_) {
    portal_->hold(std::move(key), std::move(pressed), std::move(settled));
  } else if (!key) {
    x_grab_->release();
    settled(desktop::GlobalKeyState::off);
  } else {
    // Under X11 the outcome is known at once, so `settled` is called before hold returns.
    settled(x_grab_->grab(*key, std::move(pressed)));
  }
}

}  // namespace lumora::shells::desktop_gtk
