/*
 * Answers yes or no about an HTTP request from its Host header, its token and its Origin header.
 * The token is drawn once, at construction, while the expected hosts and origins are built from
 * the port on each call, so set_port has to run before the first check. The stricter checks build
 * on the simpler ones: a page call is a trusted call that also carries an Origin.
 */
#include "shells/browser/trust_checks.hpp"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace lumora::shells::browser {
namespace {

std::string random_token() {
  unsigned char bytes[24];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the session token");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  // High half first: the byte 0xA7 adds "a7", so 24 bytes make a token of 48 characters.
  for (unsigned char byte : bytes) token += {kHex[byte >> 4], kHex[byte & 15]};
  return token;
}

bool same_secret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must match before
  // it runs.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

TrustChecks::TrustChecks() : token_(random_token()) {}

std::string TrustChecks::page_origin(std::string_view host) const {
  return "http://" + std::string(host) + ":" + std::to_string(port_);
}

bool TrustChecks::is_page_host(const httplib::Request& request) const {
  const auto host = request.get_header_value("Host");
  return host == "127.0.0.1:" + std::to_string(port_) || host == "localhost:" + std::to_string(port_);
}

bool TrustChecks::is_asset_host(const httplib::Request& request) const {
  return request.get_header_value("Host") == "asset.localhost:" + std::to_string(port_);
}

bool TrustChecks::is_page_origin(const std::string& origin) const {
  return origin == page_origin("127.0.0.1") || origin == page_origin("localhost");
}

bool TrustChecks::has_token(const httplib::Request& request) const {
  // A header that is present decides alone, even when empty or wrong; the parameter is not tried
  // after it.
  const std::string given = request.has_header("X-Lumora-Token") ? request.get_header_value("X-Lumora-Token")
                                                                 : request.get_param_value("token");
  return same_secret(given, token_);
}

bool TrustChecks::is_trusted_call(const httplib::Request& request) const {
  if (!is_page_host(request) || !has_token(request)) return false;
  return !request.has_header("Origin") || is_page_origin(request.get_header_value("Origin"));
}

bool TrustChecks::is_trusted_page_call(const httplib::Request& request) const {
  return is_trusted_call(request) && request.has_header("Origin");
}

}  // namespace lumora::shells::browser
