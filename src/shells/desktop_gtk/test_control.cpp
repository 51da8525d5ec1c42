/*
 * Turns lines of standard input into calls on the web views and the tray, and writes each reply or
 * milestone as one line of output. A watch on GTK's main loop reads a line and passes it to the
 * request handler, so requests start in order, but an evaluation replies only when its script
 * ends, possibly after later requests.
 */
#include "shells/desktop_gtk/test_control.hpp"

#include <glib.h>

#include <iostream>

#include "support/json.hpp"
#include "support/json_file.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

void answer(const Json& message) {
  // The flush lets a reader on a pipe see the line at once.
  std::cout << "lumora-test " << compact_json(message) << std::endl;
}

}  // namespace

TestControl::TestControl(WebViews& views, TrayActions tray, std::chrono::steady_clock::time_point started)
    : views_(views), tray_(std::move(tray)), started_(started) {
  views_.offer_test_hooks();
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(
      input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP),
      +[](GIOChannel* channel, GIOCondition, gpointer self) -> gboolean {
        gchar* line = nullptr;
        const GIOStatus status = g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr);
        if (line) static_cast<TestControl*>(self)->handle(line);
        g_free(line);
        // At end of input or on an error, FALSE removes the watch; the line is null at end of
        // input.
        return status == G_IO_STATUS_NORMAL || status == G_IO_STATUS_AGAIN ? TRUE : FALSE;
      },
      this);
  // The watch holds its own reference to the channel.
  g_io_channel_unref(input);
}

void TestControl::report(std::string_view milestone, const std::string& label) {
  const auto elapsed = std::chrono::steady_clock::now() - started_;
  answer({{"milestone", milestone},
          {"window", label},
          {"ms", std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()}});
}

void TestControl::handle(const std::string& line) {
  auto request = parse_json(line, "");
  if (!request || !request->is_object()) return answer({{"ok", false}, {"error", "not a JSON object"}});
  // Echoed in the reply to match it to its request; null if absent.
  const Json id = request->value("id", Json(nullptr));
  if (request->contains("eval")) {
    views_.evaluate(request->value("eval", ""), request->value("body", ""), [id](bool ok, std::string text) {
      auto value = parse_json(text, "");
      // A successful result goes out as parsed JSON, so the text 2 becomes the number 2; error
      // text stays a string.
      answer({{"id", id}, {"ok", ok}, {ok ? "value" : "error", value && ok ? *value : Json(text)}});
    });
  } else if (request->contains("tray")) {
    tray_.choose(request->value("tray", ""));
    answer({{"id", id}, {"ok", true}});
  } else if (request->contains("trayClick")) {
    tray_.click();
    answer({{"id", id}, {"ok", true}});
  } else {
    answer({{"id", id}, {"ok", false}, {"error", "unknown request"}});
  }
}

}  // namespace lumora::shells::desktop_gtk
