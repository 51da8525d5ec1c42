// Failures are values: one text, made where the failure happens.
#pragma once

#include <expected>
#include <string>
#include <system_error>

namespace lumora {

template <typename T>
using Result = std::expected<T, std::string>;

inline std::unexpected<std::string> fail(std::string text) {
  return std::unexpected(std::move(text));
}

// The operating system's own text for an error, with no prefix of ours.
inline std::unexpected<std::string> fail(const std::error_code& error) {
  return fail(error.message());
}

}  // namespace lumora
