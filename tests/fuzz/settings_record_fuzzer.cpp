// Reading the stored settings records of arbitrary bytes: the input is the application data directory's
// `app_settings.json` (load_app_settings, which both windows read) and its `window_position.json`
// (load_window_position, also read at start-up). When the input is a call's JSON, it is also saved as the
// settings (save_app_settings, as a window saves its whole record) and must load back as the same value when
// it is a record; anything else is refused.
#include <cstdint>

#include "commands/window/settings_store.hpp"
#include "fuzz_support.hpp"
#include "support/json_file.hpp"

using namespace lumora;

namespace {

// No white space between the tokens of JSON text (inside strings it is content).
bool is_compact(std::string_view text) {
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Scratch scratch;
  const Json no_args = Json::object();
  const runtime::ArgReader reader("fuzz", no_args);

  fuzz::write_file(scratch.data_dir() / "app_settings.json", data, size);
  if (auto settings = window::load_app_settings(reader, scratch.context())) {
    // The reply is passed on as text, promised to be one valid compact document; the value it stands for
    // is what the full parser makes of the stored text.
    const std::string text = settings->text();
    Json value;
    try {
      value = Json::parse(text);
    } catch (const nlohmann::json::exception&) {
      fuzz::check(false, "the settings reply is valid JSON");
    }
    fuzz::check(is_compact(text), "the settings reply is compact");
    try {
      const auto stored = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
      fuzz::check(SortedJson(stored) == SortedJson(value), "the settings reply holds the stored value");
    } catch (const nlohmann::json::exception&) {
      // The full parser refuses what the fast one accepted (such as a number beyond a double): nothing to
      // compare with.
    }
  }

  fuzz::write_file(scratch.data_dir() / "window_position.json", data, size);
  if (auto position = window::load_window_position(reader, scratch.context())) {
    fuzz::check(position->is_null() || (position->is_array() && position->size() == 2),
                "a position is null or a pair");
  }
  scratch.clean();

  auto settings = parse_json(std::string_view(reinterpret_cast<const char*>(data), size), "");
  if (settings && !settings->is_null()) {
    const Json save_args = {{"settings", *settings}};
    const runtime::ArgReader save_reader("save_app_settings", save_args);
    const auto saved = window::save_app_settings(save_reader, scratch.context());
    // Only an object is a record, and its choice of starting at login must be true or false.
    const auto autostart = settings->is_object() ? settings->find("autoStart") : settings->end();
    const bool record = settings->is_object() &&
                        (autostart == settings->end() || autostart->is_boolean() || autostart->is_null());
    fuzz::check(bool(saved) == record, "a record is saved and anything else refused");
    if (saved) {
      auto loaded = window::load_app_settings(reader, scratch.context());
      fuzz::check(loaded.has_value(), "saved settings load");
      fuzz::check(SortedJson(loaded->value()) == SortedJson(*settings), "saved settings load unchanged");
    }
    scratch.clean();
  }
  return 0;
}
