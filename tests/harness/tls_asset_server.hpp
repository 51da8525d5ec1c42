// A real HTTPS server on loopback that answers for the official asset host's name, with a certificate
// made for this test run and trusted only through the download's CA file setting.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <httplib.h>

#include "harness/temp_dir.hpp"
#include "runtime/asset_host_config.hpp"

namespace lumora::testing {

inline constexpr const char* kOfficialHost = "assets.lumora3d.example";

class TlsAssetServer {
 public:
  TlsAssetServer() : server_(make_server()) {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test TLS server could not bind");
    // Connections wait in the listen backlog until the accept loop runs.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  TlsAssetServer(const TlsAssetServer&) = delete;
  TlsAssetServer& operator=(const TlsAssetServer&) = delete;
  ~TlsAssetServer() {
    server_->stop();
    thread_.join();
  }

  [[nodiscard]] httplib::SSLServer& routes() { return *server_; }
  [[nodiscard]] int port() const { return port_; }
  // An address on the official host that reaches this server.
  [[nodiscard]] std::string url(std::string_view path) const {
    return "https://" + std::string(kOfficialHost) + ":" + std::to_string(port_) + std::string(path);
  }
  [[nodiscard]] runtime::AssetHostConfig config() const {
    return {.official_host = kOfficialHost,
            .resolve = std::string(kOfficialHost) + ":" + std::to_string(port_) + ":127.0.0.1",
            .ca_file = (keys_.path() / "cert.pem").string()};
  }

 private:
  std::unique_ptr<httplib::SSLServer> make_server() {
    const auto cert = keys_.path() / "cert.pem";
    const auto key = keys_.path() / "key.pem";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=" +
        std::string(kOfficialHost) + " -addext subjectAltName=DNS:" + kOfficialHost + " -keyout " +
        key.string() + " -out " + cert.string() + " 2>/dev/null";
    if (std::system(command.c_str()) != 0)
      throw std::runtime_error("openssl could not make a test certificate");
    return std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
  }

  TempDir keys_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace lumora::testing
