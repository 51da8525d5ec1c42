// Streaming SHA-256 (OpenSSL EVP), for checking files while they are written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lumora {

class Sha256 {
 public:
  Sha256();
  Sha256(Sha256&&) noexcept;
  Sha256& operator=(Sha256&&) noexcept;
  ~Sha256();

  void update(std::string_view bytes);
  // 64 lower-case hexadecimal digits; the digest cannot be updated afterwards.
  [[nodiscard]] std::string hex_digest();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora
