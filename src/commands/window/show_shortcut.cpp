#include "commands/window/show_shortcut.hpp"

#include "commands/window/shortcut_keys.hpp"

namespace lumora::window {
namespace {

constexpr std::string_view kChangedEvent = "show-shortcut-changed";
constexpr std::string_view kKeysRefused =
    "This keyboard has no key for the shortcut, or the desktop refused it";
// How long an unanswered desktop is given before the same keys asked again are asked of it anew: one that
// asks its user may take a while, one that never answers would otherwise leave them waiting for the run.
constexpr auto kAnswerPatience = std::chrono::minutes(2);

std::string state_name(desktop::GlobalKeyState state) {
  switch (state) {
    case desktop::GlobalKeyState::off:
      return "off";
    case desktop::GlobalKeyState::pending:
      return "pending";
    case desktop::GlobalKeyState::active:
      return "active";
    case desktop::GlobalKeyState::taken:
      return "taken";
    case desktop::GlobalKeyState::unavailable:
      return "unavailable";
    case desktop::GlobalKeyState::invalid:
      return "invalid";
  }
  return "unavailable";
}

}  // namespace

ShowShortcut::ShowShortcut(std::function<void(runtime::CommandContext&)> toggle)
    : toggle_(std::move(toggle)) {}

Json ShowShortcut::Applied::status() const {
  Json answer = {{"shortcut", shortcut}, {"state", state}};
  if (!reason.empty()) answer["reason"] = reason;
  return answer;
}

Result<Json> ShowShortcut::apply(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto text = args.required<std::string>("shortcut");
  if (!text) return fail(text.error());
  if (!context.windows) return fail("No windows are available here");
  auto keys = parse_shortcut(*text);

  uint64_t request = 0;
  {
    std::lock_guard lock(applied_->mutex);
    // The same keys asked again (a reloaded document) keep what holds them or is being asked: a desktop
    // that asks the user would ask again. Keys that were not held, or asked too long ago, are tried anew.
    const auto now = std::chrono::steady_clock::now();
    const bool still_asking = applied_->state == "pending" && now - applied_->asked < kAnswerPatience;
    if (applied_->shortcut == *text && (applied_->state == "active" || still_asking))
      return applied_->status();
    request = ++applied_->request;
    applied_->asked = now;
    applied_->shortcut = *text;
    applied_->state = keys ? "pending" : "invalid";
    applied_->reason = keys ? "" : keys.error();
  }

  auto applied = applied_;
  // Told under the lock, so the documents hear the states in the order they were reached (the event
  // sinks only queue what they send).
  auto settled = [applied, request, &context](desktop::GlobalKeyState state) {
    std::lock_guard lock(applied->mutex);
    if (applied->request != request) return;
    applied->state = state_name(state);
    applied->reason = state == desktop::GlobalKeyState::invalid ? std::string(kKeysRefused) : "";
    applied->told = request;
    context.emit(kChangedEvent, applied->status());
  };
  if (keys) {
    context.windows->hold_global_key(
        *keys, [toggle = toggle_, &context] { toggle(context); }, settled);
  } else {
    // Keys that were held are given back even so: the setting no longer names them.
    context.windows->hold_global_key(
        std::nullopt, [] {}, [](desktop::GlobalKeyState) {});
  }

  std::lock_guard lock(applied_->mutex);
  Json status = applied_->status();
  // What the window system settled it has told already (the portal's pending among it); a later apply has
  // told its own.
  if (applied_->request == request && applied_->told != request) context.emit(kChangedEvent, status);
  return status;
}

Result<Json> ShowShortcut::status(const runtime::ArgReader&, runtime::CommandContext&) const {
  std::lock_guard lock(applied_->mutex);
  return applied_->status();
}

}  // namespace lumora::window
