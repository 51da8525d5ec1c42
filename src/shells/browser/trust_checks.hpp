// Whom the browser shell answers: requests to its own loopback names and port (another name is a DNS
// rebinding attempt), carrying the per-run token, and from no foreign origin. Each endpoint applies the
// checks it needs before it reads anything of a request's body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <httplib.h>

namespace lumora::shells::browser {

class TrustChecks {
 public:
  // Draws the token.
  TrustChecks();

  // The port bound, before the server answers anything.
  void set_port(uint16_t port) { port_ = port; }
  [[nodiscard]] const std::string& token() const { return token_; }

  [[nodiscard]] std::string page_origin(std::string_view host) const;
  [[nodiscard]] std::string asset_origin() const { return page_origin("asset.localhost"); }

  [[nodiscard]] bool is_page_host(const httplib::Request& request) const;
  [[nodiscard]] bool is_asset_host(const httplib::Request& request) const;
  [[nodiscard]] bool is_page_origin(const std::string& origin) const;
  // The token, in the X-Lumora-Token header or else the `token` parameter, compared in constant time.
  [[nodiscard]] bool has_token(const httplib::Request& request) const;
  // A call: the right host, the token, and no foreign origin.
  [[nodiscard]] bool is_trusted_call(const httplib::Request& request) const;
  // A call that one of the pages made: a browser names the page's origin on every POST it sends.
  [[nodiscard]] bool is_trusted_page_call(const httplib::Request& request) const;

 private:
  std::string token_;
  uint16_t port_ = 0;
};

}  // namespace lumora::shells::browser
