// GTK may only be touched from the thread that runs its event loop. Commands run on worker threads, so
// every window operation goes through here: run at once when already on the loop's thread, otherwise
// posted to the loop and, for calls, awaited. Once the loop has ended nothing more is run, and a waiting
// call gives up with a text instead of blocking the worker for ever.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "support/result.hpp"

namespace lumora::shells::desktop_gtk {

// Called once, on the thread that initialised GTK and will run its loop.
void claim_main_thread();
[[nodiscard]] bool on_main_thread();
// Runs `task` on the loop's thread later, in the order of posting; dropped once the loop has ended.
void post_to_main(std::function<void()> task);
// Called once, when the event loop has returned.
void main_loop_ended();
[[nodiscard]] bool has_main_loop_ended();

// Waits until `done` is ready: true, or false when the loop ended first.
template <typename T>
[[nodiscard]] bool wait_unless_loop_ended(const std::future<T>& done) {
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    if (has_main_loop_ended()) return false;
  }
  return true;
}

// Runs `task` on the loop's thread and returns what it returns.
template <typename T>
Result<T> call_on_main(std::function<Result<T>()> task) {
  if (on_main_thread()) return task();
  auto outcome = std::make_shared<std::optional<Result<T>>>();
  auto promise = std::make_shared<std::promise<void>>();
  auto done = promise->get_future();
  post_to_main([task = std::move(task), outcome, promise] {
    outcome->emplace(task());
    promise->set_value();
  });
  if (!wait_unless_loop_ended(done)) return fail("The application is closing");
  return std::move(**outcome);
}

}  // namespace lumora::shells::desktop_gtk
