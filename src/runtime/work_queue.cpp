/*
 * Threads start in the constructor and take tasks from one shared deque, guarded by `mutex_`,
 * until a stop is requested and the deque is empty.
 */
#include "runtime/work_queue.hpp"

namespace lumora::runtime {

WorkQueue::WorkQueue(size_t threads) {
  threads_.reserve(threads);
  for (size_t i = 0; i < threads; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
  }
}

WorkQueue::~WorkQueue() {
  for (auto& thread : threads_) thread.request_stop();
  threads_.clear();  // joins
}

void WorkQueue::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  ready_.notify_one();
}

void WorkQueue::serve(const std::stop_token& stop) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      // After a stop request this yields the predicate's value, so remaining tasks still run
      // first.
      if (!ready_.wait(lock, stop, [this] { return !tasks_.empty(); })) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs unlocked, so others can post meanwhile; an exception escaping here would terminate the
    // process.
    task();
  }
}

}  // namespace lumora::runtime
