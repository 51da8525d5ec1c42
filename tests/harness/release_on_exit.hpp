// Fulfils a promise once: when asked, or at the latest when it goes away. Declared after the objects
// that wait on the promise, it lets a test that ends early (a failed assertion) still shut them down.
#pragma once

#include <future>
#include <utility>

namespace lumora::testing {

class ReleaseOnExit {
 public:
  explicit ReleaseOnExit(std::promise<void>& promise) : promise_(promise) {}
  ReleaseOnExit(const ReleaseOnExit&) = delete;
  ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;
  ~ReleaseOnExit() { now(); }

  void now() {
    if (!std::exchange(done_, true)) promise_.set_value();
  }

 private:
  std::promise<void>& promise_;
  bool done_ = false;
};

}  // namespace lumora::testing
