// Keys of the work this process is running right now, so that a second start of the same work is refused
// while the first runs (two downloads of one figure would each fetch the whole model, then replace the
// same model file one after the other). Work of other processes is not seen.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace lumora {

class InFlightKeys {
 public:
  // Held while the work runs; releases its key when it goes away.
  class Claim {
   public:
    Claim(InFlightKeys& owner, std::string key) : owner_(&owner), key_(std::move(key)) {}
    Claim(Claim&& other) noexcept
        : owner_(std::exchange(other.owner_, nullptr)), key_(std::move(other.key_)) {}
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    Claim& operator=(Claim&&) = delete;
    ~Claim() {
      if (owner_) owner_->release(key_);
    }

   private:
    InFlightKeys* owner_;
    std::string key_;
  };

  // A claim on `key`, or nullopt when the key is already claimed.
  [[nodiscard]] std::optional<Claim> claim(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (!keys_.insert(key).second) return std::nullopt;
    return std::optional<Claim>(std::in_place, *this, key);
  }

 private:
  void release(const std::string& key) {
    std::lock_guard lock(mutex_);
    keys_.erase(key);
  }

  std::mutex mutex_;
  std::set<std::string, std::less<>> keys_;
};

}  // namespace lumora
