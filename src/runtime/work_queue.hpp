// A first-in, first-out queue of tasks served by a fixed number of threads. With one thread, tasks run
// one at a time in the order they were posted.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumora::runtime {

class WorkQueue {
 public:
  explicit WorkQueue(size_t threads);
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;
  // Runs the tasks already queued, then stops; what the tasks use must outlive the queue.
  ~WorkQueue();

  void post(std::function<void()> task);

 private:
  void serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any ready_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::jthread> threads_;
};

}  // namespace lumora::runtime
