// One running copy of the program per user and data folder, whichever shell it is. The running copy holds
// an exclusive lock (flock) on a file in the data folder; the kernel drops it however that copy ends, so a
// crash leaves nothing that stops the next start. Beside it the running copy listens on a Unix-domain
// socket only its user may connect to, and a later start that finds the lock held hands it one small
// request there and ends instead of running on the same data.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "support/result.hpp"

namespace lumora::platform {

// What a later start asks the running copy to do.
enum class InstanceRequest { show_control_panel };

// The running copy's hold on its data folder: the lock and the socket, given up when destroyed.
class InstanceHold {
 public:
  struct State;
  explicit InstanceHold(std::unique_ptr<State> state);
  ~InstanceHold();
  InstanceHold(const InstanceHold&) = delete;
  InstanceHold& operator=(const InstanceHold&) = delete;

  // Takes later starts' requests from now on, calling `handle` for each on a thread of its own; starts
  // that came earlier wait in the socket's queue. `handle` answers whether it took the request: only then
  // is the start told so (otherwise it tries again, and holds the folder itself once this copy has ended).
  // A peer that sends nothing, or too much, or something else, is dropped after a short while or a few
  // bytes, and never holds up the next one.
  void serve(std::function<bool(InstanceRequest)> handle);
  // Takes no more requests: once it returns, `handle` is not running and will not run again.
  void stop_serving();

 private:
  std::unique_ptr<State> state_;
};

// Another copy runs on the data folder (and has taken this start's request, when it made one).
struct HeldElsewhere {};

using InstanceClaim = std::variant<std::unique_ptr<InstanceHold>, HeldElsewhere>;

// How long a later start waits for the running copy to take its request; it may itself be starting.
inline constexpr std::chrono::milliseconds kInstancePatience{10'000};

// Holds `data_dir` (created when missing) for this process, or, when another process holds it, hands that
// one `request` (none: nothing is sent) and waits at most `patience` until it is taken. Fails with one text
// naming the folder when it cannot be locked, or when the running copy does not take the request in time.
[[nodiscard]] Result<InstanceClaim> claim_data_folder(const std::filesystem::path& data_dir,
                                                      std::optional<InstanceRequest> request,
                                                      std::chrono::milliseconds patience = kInstancePatience);

}  // namespace lumora::platform
