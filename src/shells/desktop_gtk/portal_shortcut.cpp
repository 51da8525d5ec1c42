/*
 * Holds one global key through the desktop portal on the session bus. hold() asks for the
 * interface's version, open_session() creates a session, bind() binds the key in it, and
 * on_activated() then passes presses on; each step starts from the answer to the one before. Every
 * hold() takes a new number that these steps carry along, so late answers to an earlier hold are
 * told apart. The create and bind calls go through request(), whose PendingRequest joins the reply
 * with the Response signal and frees itself once both are accounted for.
 */
#include "shells/desktop_gtk/portal_shortcut.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace lumora::shells::desktop_gtk {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.GlobalShortcuts";
// Sent in bind(), looked for in its answer and compared in on_activated(); the three must agree or
// no press is passed on.
constexpr const char* kShortcutId = "show-hide-display-case";
constexpr const char* kDescription = "Show or hide the display case";

// The keys in the portal's notation (the XDG shortcuts format): "CTRL+ALT+f".
std::string trigger_of(const desktop::KeyCombination& key) {
  // The modifiers come in a fixed order and the keysym last: ctrl and super with the keysym f give
  // "CTRL+LOGO+f".
  std::string trigger;
  if (key.ctrl) trigger += "CTRL+";
  if (key.shift) trigger += "SHIFT+";
  if (key.alt) trigger += "ALT+";
  if (key.super) trigger += "LOGO+";
  return trigger + key.keysym;
}

}  // namespace

// One call awaiting both its reply and its Response signal, in either order. Known to its PortalShortcut
// while it waits, so that one destroyed first stops its signal and its answer.
struct PortalShortcut::PendingRequest {
  PortalShortcut* owner;  // null once the owner is gone
  GDBusConnection* bus;
  guint subscription = 0;
  Answer answer;
  int waiting = 2;  // the reply and the signal

  // Called once for the reply and once for the signal: 2 to 1, then 1 to 0, which deletes the
  // object. A caller must not touch it after the call that may be the last.
  void done() {
    if (--waiting == 0) {
      if (owner) owner->pending_.erase(this);
      delete this;
    }
  }
  // Hands over the outcome without counting it; the caller still calls done(). The answer is moved
  // out before it runs, so it runs at most once and stays alive through its own call. `results` is
  // only lent to it, and is null when the call itself failed.
  void finish(guint32 response, GVariant* results) {
    if (subscription) g_dbus_connection_signal_unsubscribe(bus, subscription);
    subscription = 0;
    if (answer) std::exchange(answer, nullptr)(response, results);
  }
  // The owner is going: no answer is wanted, and the signal will not come once unsubscribed.
  void abandon() {
    owner = nullptr;
    answer = nullptr;
    // A zero subscription means the signal was already dealt with, so only the reply is still
    // counted. Otherwise done() stands in for the signal, and deletes the object here if the reply
    // has come.
    if (subscription) {
      g_dbus_connection_signal_unsubscribe(bus, subscription);
      subscription = 0;
      done();
    }
  }
};

namespace {

using PendingRequest = PortalShortcut::PendingRequest;

void on_response(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                 gpointer data) {
  auto* pending = static_cast<PendingRequest*>(data);
  guint32 response = 2;
  GVariant* results = nullptr;
  g_variant_get(parameters, "(u@a{sv})", &response, &results);
  // Runs before done(), which may delete `pending`. The "@a{sv}" above gave a reference of its
  // own, released once the answer has read it.
  pending->finish(response, results);
  g_variant_unref(results);
  pending->done();
}

void on_called(GObject* bus, GAsyncResult* result, gpointer data) {
  auto* pending = static_cast<PendingRequest*>(data);
  GError* error = nullptr;
  if (GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error)) {
    g_variant_unref(reply);
  } else {
    if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
      g_message("The desktop's shortcut portal refused a call: %s", error->message);
    g_error_free(error);
    // No signal will come: one still subscribed is let go here (an abandoned one was let go already).
    if (pending->subscription) {
      // A failed call is answered as response 2 without results; the answers take only 0 as
      // success. The done() below counts the missing signal and the one after it the reply, so the
      // object goes at once.
      pending->finish(2, nullptr);
      pending->done();
    }
  }
  pending->done();
}

}  // namespace

PortalShortcut::PortalShortcut() : cancellable_(g_cancellable_new()) {
  GError* error = nullptr;
  bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  // Without a bus the object stays usable: hold() settles as unavailable and the destructor skips
  // everything that needs the bus.
  if (!bus_) {
    g_message("No session bus, so no desktop shortcuts: %s", error->message);
    g_error_free(error);
    return;
  }
  // One subscription serves every session this object opens; on_activated() picks out the current
  // one.
  activated_subscription_ =
      g_dbus_connection_signal_subscribe(bus_, kPortal, kInterface, "Activated", kPortalPath, nullptr,
                                         G_DBUS_SIGNAL_FLAGS_NONE, on_activated, this, nullptr);
}

// Calls still out hold no pointer to this once cancelled: each finishes with G_IO_ERROR_CANCELLED, and a
// Response that never came no longer keeps its request and subscription.
PortalShortcut::~PortalShortcut() {
  g_cancellable_cancel(cancellable_);
  // Must come before the bus is released: each request uses its unowned bus pointer to
  // unsubscribe. The set is moved out first, so the loop walks a container nothing else changes.
  for (PendingRequest* pending : std::exchange(pending_, {})) pending->abandon();
  if (bus_) {
    close_session(session_);
    g_dbus_connection_signal_unsubscribe(bus_, activated_subscription_);
    g_object_unref(bus_);
  }
  g_object_unref(cancellable_);
}

void PortalShortcut::hold(std::optional<desktop::KeyCombination> key, std::function<void()> pressed,
                          std::function<void(desktop::GlobalKeyState)> settled) {
  // Raised before anything else, so that answers still under way for the previous key no longer
  // match hold_ and cannot settle the new one.
  const uint64_t hold = ++hold_;
  close_session(std::exchange(session_, {}));
  pressed_ = std::move(pressed);
  settled_ = std::move(settled);
  // A null key is a release: the old session has been closed above, and nothing new is asked for.
  if (!key) return settle(hold, desktop::GlobalKeyState::off);
  if (!bus_) return settle(hold, desktop::GlobalKeyState::unavailable);
  settle(hold, desktop::GlobalKeyState::pending);
  // A portal without the interface (or no portal on the bus) has no version of it to tell.
  struct VersionAsked {
    PortalShortcut* self;
    uint64_t hold;
    desktop::KeyCombination key;
  };
  g_dbus_connection_call(
      bus_, kPortal, kPortalPath, "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", kInterface, "version"), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, -1,
      cancellable_,
      [](GObject* bus, GAsyncResult* result, gpointer data) {
        // Owns the request on every path out of the callback, including the cancelled one, where
        // `self` may not be used.
        std::unique_ptr<VersionAsked> asked(static_cast<VersionAsked*>(data));
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
        if (!reply) {
          const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
          if (!cancelled) g_message("The desktop offers no global shortcuts: %s", error->message);
          g_error_free(error);
          if (cancelled) return;  // `self` is gone
          return asked->self->settle(asked->hold, desktop::GlobalKeyState::unavailable);
        }
        // The version's value is not looked at; that the property could be read is enough to go
        // on.
        g_variant_unref(reply);
        asked->self->open_session(asked->key, asked->hold);
      },
      new VersionAsked{this, hold, *key});
}

// A fresh token for each call gives each its own Request path, so one call's Response cannot be
// taken for another's.
std::string PortalShortcut::next_token() {
  return "lumora3d_" + std::to_string(++tokens_);
}

// Needs a bus, and `parameters` must carry the same `token` as handle_token, or the Response comes
// on a path nobody listens to. The floating `parameters` are consumed by the call.
void PortalShortcut::request(const char* method, const std::string& token, GVariant* parameters,
                             Answer answer) {
  // The portal's Request object for the call is named after the caller and the token.
  std::string sender = g_dbus_connection_get_unique_name(bus_) + 1;
  // A unique name such as ":1.42" loses its colon above and becomes "1_42" here, as a dot is not
  // allowed in an object path.
  std::ranges::replace(sender, '.', '_');
  const std::string path = std::string(kPortalPath) + "/request/" + sender + "/" + token;
  auto* pending = new PendingRequest{.owner = this, .bus = bus_, .answer = std::move(answer)};
  pending_.insert(pending);
  // Listened to before the call, so an answer that comes at once is not missed.
  pending->subscription = g_dbus_connection_signal_subscribe(
      bus_, kPortal, "org.freedesktop.portal.Request", "Response", path.c_str(), nullptr,
      G_DBUS_SIGNAL_FLAGS_NONE, on_response, pending, nullptr);
  g_dbus_connection_call(bus_, kPortal, kPortalPath, kInterface, method, parameters, G_VARIANT_TYPE("(o)"),
                         G_DBUS_CALL_FLAGS_NONE, -1, cancellable_, on_called, pending);
}

void PortalShortcut::open_session(const desktop::KeyCombination& key, uint64_t hold) {
  const std::string token = next_token();
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
  g_variant_builder_add(&options, "{sv}", "session_handle_token", g_variant_new_string(token.c_str()));
  request("CreateSession", token, g_variant_new("(a{sv})", &options),
          [this, key, hold](guint32 response, GVariant* results) {
            // A string in the portal's first version, an object path in later ones.
            GVariant* handle = response == 0 && results
                                   ? g_variant_lookup_value(results, "session_handle", nullptr)
                                   : nullptr;
            // The lookup above accepts a value of whatever type, so the type is checked before it
            // is read as a string.
            if (!handle || (!g_variant_is_of_type(handle, G_VARIANT_TYPE_STRING) &&
                            !g_variant_is_of_type(handle, G_VARIANT_TYPE_OBJECT_PATH))) {
              if (handle) g_variant_unref(handle);
              return settle(hold, desktop::GlobalKeyState::unavailable);
            }
            // Copied, since the text belongs to the variant released on the next line.
            const std::string session = g_variant_get_string(handle, nullptr);
            g_variant_unref(handle);
            // A session opened for keys that are no longer wanted holds nothing.
            if (hold != hold_) return close_session(session);
            // Stored before bind(), which reads it; from here on the next hold() or the destructor
            // closes the session.
            session_ = session;
            bind(key, hold);
          });
}

// The trigger is only a preference, and the desktop may assign other keys; active therefore means
// that the shortcut is bound, not that it has exactly the keys asked for.
void PortalShortcut::bind(const desktop::KeyCombination& key, uint64_t hold) {
  const std::string token = next_token();
  const std::string trigger = trigger_of(key);
  GVariantBuilder shortcut;
  g_variant_builder_init(&shortcut, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&shortcut, "{sv}", "description", g_variant_new_string(kDescription));
  g_variant_builder_add(&shortcut, "{sv}", "preferred_trigger", g_variant_new_string(trigger.c_str()));
  GVariantBuilder shortcuts;
  g_variant_builder_init(&shortcuts, G_VARIANT_TYPE("a(sa{sv})"));
  g_variant_builder_add(&shortcuts, "(sa{sv})", kShortcutId, &shortcut);
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
  request("BindShortcuts", token,
          g_variant_new("(oa(sa{sv})sa{sv})", session_.c_str(), &shortcuts, "", &options),
          [this, hold](guint32 response, GVariant* results) {
            GVariant* bound = results && response == 0
                                  ? g_variant_lookup_value(results, "shortcuts", G_VARIANT_TYPE("a(sa{sv})"))
                                  : nullptr;
            // Success alone is not enough: an answer of 0 whose list lacks kShortcutId still
            // settles as unavailable.
            bool ours = false;
            if (bound) {
              GVariantIter iter;
              g_variant_iter_init(&iter, bound);
              const char* id = nullptr;
              while (!ours && g_variant_iter_next(&iter, "(&s@a{sv})", &id, nullptr))
                ours = g_str_equal(id, kShortcutId);
              g_variant_unref(bound);
            }
            settle(hold, ours ? desktop::GlobalKeyState::active : desktop::GlobalKeyState::unavailable);
          });
}

void PortalShortcut::close_session(const std::string& session) {
  if (session.empty() || !bus_) return;
  // Sent without the cancellable, because the destructor cancels that before it closes its
  // session, and without a callback, because nothing waits for the outcome.
  g_dbus_connection_call(bus_, kPortal, session.c_str(), "org.freedesktop.portal.Session", "Close", nullptr,
                         nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
}

void PortalShortcut::settle(uint64_t hold, desktop::GlobalKeyState state) {
  // If the key changes while a bind is out, its answer brings the older number and is dropped
  // here.
  if (hold == hold_ && settled_) settled_(state);
}

void PortalShortcut::on_activated(GDBusConnection*, const char*, const char*, const char*, const char*,
                                  GVariant* parameters, gpointer data) {
  auto& self = *static_cast<PortalShortcut*>(data);
  const char* session = nullptr;
  const char* id = nullptr;
  // The "&" formats lend strings owned by `parameters`, so neither is freed. An activation of a
  // session already replaced fails the comparison below and is ignored.
  g_variant_get(parameters, "(&o&sta{sv})", &session, &id, nullptr, nullptr);
  if (self.pressed_ && !self.session_.empty() && self.session_ == session && g_str_equal(id, kShortcutId))
    self.pressed_();
}

}  // namespace lumora::shells::desktop_gtk
