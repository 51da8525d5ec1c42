// Downloads from a real TLS server: streaming with progress, size and SHA-256 checks, the host rule,
// redirects, HTTP and network failures, and what each leaves on disk.
#include "commands/models/model_download.hpp"

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/release_on_exit.hpp"
#include "harness/tls_asset_server.hpp"
#include "support/sha256.hpp"

namespace lumora::models {
namespace {
using testing::CommandHarness;
using testing::FailsStartingWith;
using testing::FailsWith;
using testing::file_names;
using testing::HoldsJson;
using testing::read_file;
using testing::write_file;

// The default petId in args() and the folder name in figure_dir(). The expected error texts spell
// it out, so a new value here must be copied into them too.
constexpr const char* kPetId = "tesso-cloud";
// Starts with a slash, because it serves both as a route pattern and as the tail of an address.
constexpr const char* kModelPath = "/static/pets/tesso-cloud/model.glb";

// 700 KiB of varied bytes: more than one chunk of the transfer.
std::string model_bytes() {
  std::string bytes(700 * 1024, '\0');
  // An xorshift generator must not start from zero: shifting and xoring zero gives zero again, and
  // every byte would be the same. The fixed seed gives the same body, and so the same digest, on
  // each run.
  uint32_t state = 2463534242u;
  for (char& byte : bytes) {
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;
    // Only the low 8 bits of the 32-bit state are kept.
    byte = static_cast<char>(state);
  }
  return bytes;
}

std::string sha256_of(std::string_view bytes) {
  Sha256 digest;
  digest.update(bytes);
  return digest.hex_digest();
}

// Digits have no upper case and pass through unchanged, so a hex digest keeps its meaning. The
// cast to unsigned char is needed because std::toupper is undefined for negative values other than
// EOF.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Sends `body` in pieces without a Content-Length (chunked transfer encoding).
void serve_chunked(httplib::Response& response, std::string body) {
  // The lambda takes the body over by move, because the library calls it after the route handler
  // has returned, when a reference to the parameter would dangle.
  response.set_chunked_content_provider(
      "model/gltf-binary", [body = std::move(body)](size_t offset, httplib::DataSink& sink) {
        // The offset is the count of bytes sent so far, so each call continues where the last one
        // ended. For the 716800-byte body that makes ten pieces of 65536 bytes and a last one of
        // 61440.
        if (offset < body.size()) {
          sink.write(body.data() + offset, std::min<size_t>(64 * 1024, body.size() - offset));
        } else {
          // Marks the end of the body; without an announced length the client has no other way to
          // know that it is complete. An empty body comes here on the first call.
          sink.done();
        }
        // Returning true keeps the transfer going, while false would abort it.
        return true;
      });
}

// Runs the real download command against a local TLS server. A test adds the routes it needs,
// sends the command through harness_ and then looks at the result, the progress messages and the
// figure's folder.
class ModelDownloadTest : public ::testing::Test {
 protected:
  ModelDownloadTest() {
    // Must come before the first call, so that the official host name leads to the local server.
    // Tests of other configurations overwrite it.
    harness_.context().asset_host = server_.config();
    // This route announces a Content-Length, while /chunked.glb sends the same bytes without one.
    // Choosing between the two decides whether the client knows the total.
    server_.routes().Get(kModelPath, [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(body_, "model/gltf-binary");
    });
    server_.routes().Get("/chunked.glb", [this](const httplib::Request&, httplib::Response& response) {
      serve_chunked(response, body_);
    });
  }

  // Builds a complete argument object. Members of `extra` are laid over the defaults, so a key
  // already present is replaced and a new one is added; with no `extra`, no version, size or
  // digest is given.
  Json args(std::string url, Json extra = Json::object()) {
    Json arguments = {{"petId", kPetId}, {"url", std::move(url)}, {"onProgress", {{"channelId", 7}}}};
    for (auto& [key, value] : extra.items()) arguments[key] = value;
    return arguments;
  }
  // Collects the percentages in the order they were sent, checking on the way that each message
  // went to channel 7, the one named in args(), and holds nothing but "progress". It reads
  // whatever the sink holds, not just the messages of one download.
  std::vector<double> progress() const {
    std::vector<double> values;
    for (const auto& [channel, message] : harness_.sink().messages()) {
      EXPECT_EQ(channel, 7u);
      EXPECT_EQ(message.size(), 1u) << message.dump();
      values.push_back(message.at("progress").get<double>());
    }
    return values;
  }
  // Only computes the path and creates nothing, so tests can check whether the folder came into
  // being.
  std::filesystem::path figure_dir() const { return harness_.app_data_dir() / "models" / kPetId; }
  std::filesystem::path model_file() const { return figure_dir() / "model.glb"; }

  // The order of these members matters: they are destroyed in reverse, so the harness goes first,
  // then the server, and body_ outlives the handlers that read it.
  const std::string body_ = model_bytes();
  testing::TlsAssetServer server_;
  CommandHarness harness_;
};

TEST_F(ModelDownloadTest, VerifiedDownloadLandsInTheCacheWithItsVersion) {
  const auto result = harness_.call("download_model_asset",
                                    args(server_.url(kModelPath), {{"version", "2026.07.06.1"},
                                                                   {"expectedSha256", sha256_of(body_)},
                                                                   {"expectedBytes", body_.size()}}));
  // The command answers with the path of the finished file, as a JSON string.
  EXPECT_THAT(result, HoldsJson(model_file().string()));
  EXPECT_EQ(read_file(model_file()), body_);
  EXPECT_EQ(read_file(figure_dir() / "version.txt"), "2026.07.06.1");
  // The exact list also shows that no temporary file stays beside the finished ones.
  EXPECT_EQ(file_names(figure_dir()), (std::vector<std::string>{"model.glb", "version.txt"}));

  // Progress against the announced length: rising, never above 100, ending at 100.
  const auto values = progress();
  // One value alone would be just the final 100; a second proves that progress was reported during
  // the transfer.
  ASSERT_GE(values.size(), 2u);
  EXPECT_TRUE(std::ranges::is_sorted(values));
  EXPECT_GT(values.front(), 0.0);
  EXPECT_EQ(values.back(), 100.0);
  // The last chunk already brings the count to the full length, so the end of the download must
  // not report 100 a second time.
  EXPECT_EQ(std::ranges::count(values, 100.0), 1);
  EXPECT_THAT(harness_.call("get_local_model_path", {{"petId", kPetId}}), HoldsJson(model_file().string()));
}

// The chunked route gives no length and args() no expectedBytes, so there is nothing to divide by
// until the transfer has ended.
TEST_F(ModelDownloadTest, WithoutAnyTotalTheOnlyProgressIsTheFinal100) {
  EXPECT_THAT(harness_.call("download_model_asset", args(server_.url("/chunked.glb"))),
              HoldsJson(model_file().string()));
  EXPECT_EQ(progress(), std::vector<double>{100.0});
  EXPECT_EQ(read_file(model_file()), body_);
  // No version was passed, so no version file is made, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(figure_dir() / "version.txt"));
}

TEST_F(ModelDownloadTest, ExpectedBytesServesAsTotalWhenNoLengthIsAnnounced) {
  ASSERT_THAT(harness_.call("download_model_asset",
                            args(server_.url("/chunked.glb"), {{"expectedBytes", body_.size()}})),
              HoldsJson(model_file().string()));
  const auto values = progress();
  ASSERT_GE(values.size(), 2u);
  // The first value must be a partial one. A single jump to 100 would mean that expectedBytes was
  // not used as the total.
  EXPECT_LT(values.front(), 100.0);
  EXPECT_EQ(values.back(), 100.0);
  // Each value is the count so far against expectedBytes; every chunk carried a whole number of bytes.
  for (double value : values) {
    // Turns the percentage back into a byte count. For example, 65536 of 716800 bytes is reported
    // as about 9.142857, which gives 65536 again; the tolerance covers floating-point rounding. A
    // percentage rounded before sending would fail here.
    const double bytes = value / 100.0 * static_cast<double>(body_.size());
    EXPECT_NEAR(bytes, std::round(bytes), 1e-6) << value;
  }
}

TEST_F(ModelDownloadTest, MoreBytesThanExpectedNeverShowAbove100) {
  // Half of 716800 is 358400. The chunked route announces no length, so the excess shows only
  // while the bytes arrive, after some progress may already have been sent.
  const uint64_t expected = body_.size() / 2;
  EXPECT_THAT(
      harness_.call("download_model_asset", args(server_.url("/chunked.glb"), {{"expectedBytes", expected}})),
      FailsWith("Downloaded tesso-cloud has more than the expected " + std::to_string(expected) + " bytes"));
  // Plain division of a count beyond 358400 would give more than 100, up to 200 for the whole
  // body.
  for (double value : progress()) EXPECT_LE(value, 100.0);
  EXPECT_TRUE(file_names(figure_dir()).empty());
}

TEST_F(ModelDownloadTest, ABodyBeyondTheExpectedSizeIsCutOffRatherThanWrittenInFull) {
  // Far more than the 700 KiB expected, so stopping early and reading to the end give clearly
  // different counts.
  constexpr uint64_t kOffered = 64 * 1024 * 1024;
  // Atomic because the handler adds to it on a server thread while the test reads it on its own.
  std::atomic<uint64_t> sent = 0;
  server_.routes().Get("/endless.glb", [&](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("model/gltf-binary", [&](size_t offset, httplib::DataSink& sink) {
      static const std::string piece(64 * 1024, 'x');
      // Ends the body if the client reads everything on offer, so a download that fails to stop
      // gives a failed test rather than an endless one.
      if (offset >= kOffered) {
        sink.done();
        return true;
      }
      // A failed write means the client has closed the connection; returning false ends the
      // response. Only pieces that were written are counted below.
      if (!sink.write(piece.data(), piece.size())) return false;
      sent += piece.size();
      return true;
    });
  });
  EXPECT_THAT(harness_.call("download_model_asset",
                            args(server_.url("/endless.glb"), {{"expectedBytes", body_.size()}})),
              FailsWith("Downloaded tesso-cloud has more than the expected " + std::to_string(body_.size()) +
                        " bytes"));
  // What the connection's buffers held when the transfer stopped, not the 64 MiB on offer.
  EXPECT_LT(sent.load(), 16u * 1024 * 1024);
  EXPECT_TRUE(file_names(figure_dir()).empty());
}

// The server announces and sends 716800 bytes while 716801 are expected. The transfer itself
// succeeds, so only a comparison with expectedBytes can refuse the file.
TEST_F(ModelDownloadTest, ShortBodyIsRefusedAndLeavesNoFile) {
  EXPECT_THAT(harness_.call("download_model_asset",
                            args(server_.url(kModelPath), {{"expectedBytes", body_.size() + 1}})),
              FailsWith("Downloaded tesso-cloud has " + std::to_string(body_.size()) + " bytes, expected " +
                        std::to_string(body_.size() + 1)));
  EXPECT_TRUE(file_names(figure_dir()).empty());
}

TEST_F(ModelDownloadTest, ChecksumIsComparedInEitherCaseButNotTrimmed) {
  const std::string digest = sha256_of(body_);
  // The last two rows differ in kind: one is the right digest with an extra character, the other a
  // well-formed digest of different bytes.
  const struct {
    const char* description;
    std::string expected_sha256;
    bool accepted;
  } cases[] = {
      {"lower case", digest, true},
      {"upper case", upper(digest), true},
      {"trailing space", digest + " ", false},
      {"another file's digest", sha256_of("other"), false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    // Each row starts without a folder. Otherwise the model kept by an accepted row would still be
    // there when a refused row checks that nothing is left.
    std::filesystem::remove_all(figure_dir());
    const auto result = harness_.call(
        "download_model_asset", args(server_.url(kModelPath), {{"expectedSha256", row.expected_sha256}}));
    if (row.accepted) {
      EXPECT_THAT(result, HoldsJson(model_file().string()));
    } else {
      EXPECT_THAT(result, FailsWith("Downloaded tesso-cloud failed SHA-256 validation"));
      EXPECT_TRUE(file_names(figure_dir()).empty());
    }
  }
}

TEST_F(ModelDownloadTest, FailedDownloadKeepsThePreviousModel) {
  // Puts an earlier download in place directly, with contents that cannot be mistaken for body_.
  write_file(model_file(), "previous model");
  write_file(figure_dir() / "version.txt", "1.0");
  EXPECT_THAT(harness_.call("download_model_asset",
                            args(server_.url(kModelPath), {{"expectedSha256", sha256_of("x")}})),
              FailsWith("Downloaded tesso-cloud failed SHA-256 validation"));
  EXPECT_EQ(read_file(model_file()), "previous model");
  EXPECT_EQ(read_file(figure_dir() / "version.txt"), "1.0");
  // The rejected download must not leave a partial file next to the old model.
  EXPECT_EQ(file_names(figure_dir()), (std::vector<std::string>{"model.glb", "version.txt"}));
}

TEST_F(ModelDownloadTest, SecondDownloadReplacesModelAndVersion) {
  ASSERT_THAT(harness_.call("download_model_asset", args(server_.url("/chunked.glb"), {{"version", "1.0"}})),
              HoldsJson(model_file().string()));
  // Both routes serve the same bytes, so the first download alone would satisfy the comparison
  // below. Overwriting the file makes sure that only a real replacement passes.
  write_file(model_file(), "stale");
  ASSERT_THAT(harness_.call("download_model_asset", args(server_.url(kModelPath), {{"version", "2.0"}})),
              HoldsJson(model_file().string()));
  EXPECT_EQ(read_file(model_file()), body_);
  EXPECT_EQ(read_file(figure_dir() / "version.txt"), "2.0");
  // Without a version the recorded one stays.
  ASSERT_THAT(harness_.call("download_model_asset", args(server_.url(kModelPath))),
              HoldsJson(model_file().string()));
  EXPECT_EQ(read_file(figure_dir() / "version.txt"), "2.0");
}

TEST_F(ModelDownloadTest, HttpErrorStatusIsReportedWithItsStandardPhrase) {
  // The path has no bearing on the answer, which is 503 with a text body. The expected message
  // holds the code and its standard phrase but nothing of that body.
  server_.routes().Get("/teapot", [](const httplib::Request&, httplib::Response& response) {
    response.status = 503;
    response.set_content("try later", "text/plain");
  });
  // No route matches this path, so the server library itself answers 404.
  EXPECT_THAT(harness_.call("download_model_asset", args(server_.url("/static/pets/gone/model.glb"))),
              FailsWith("Failed to download tesso-cloud: 404 Not Found"));
  EXPECT_THAT(harness_.call("download_model_asset", args(server_.url("/teapot"))),
              FailsWith("Failed to download tesso-cloud: 503 Service Unavailable"));
  // An error status is noticed before the figure's folder is made.
  EXPECT_FALSE(std::filesystem::exists(figure_dir()));
}

TEST_F(ModelDownloadTest, RedirectIsFollowed) {
  server_.routes().Get("/moved.glb", [this](const httplib::Request&, httplib::Response& response) {
    // The target is on the same host and uses https, so it passes the host rule that the next test
    // sees broken.
    response.set_redirect(server_.url(kModelPath), 302);
  });
  EXPECT_THAT(harness_.call("download_model_asset",
                            args(server_.url("/moved.glb"), {{"expectedBytes", body_.size()}})),
              HoldsJson(model_file().string()));
  EXPECT_EQ(read_file(model_file()), body_);
}

TEST_F(ModelDownloadTest, ARedirectToPlainHttpIsRefused) {
  httplib::Server plain;
  // Serves a complete, valid model, so if the redirect were followed the download would succeed
  // and the test would fail.
  plain.Get("/model.glb", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(body_, "model/gltf-binary");
  });
  // Binding is separate from listening so that the port is known before the redirect needs it.
  const int plain_port = plain.bind_to_any_port("127.0.0.1");
  // Must stay ahead of the thread's creation: a failed ASSERT returns at once, and destroying a
  // thread that has not been joined ends the program.
  ASSERT_GT(plain_port, 0);
  std::thread serving([&] { plain.listen_after_bind(); });
  server_.routes().Get("/to-http.glb", [&](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("http://127.0.0.1:" + std::to_string(plain_port) + "/model.glb", 302);
  });
  const auto result = harness_.call("download_model_asset", args(server_.url("/to-http.glb")));
  // The plain server is stopped and its thread joined before the result is judged, so no later
  // check can leave the thread running.
  plain.stop();
  serving.join();
  EXPECT_THAT(result, FailsWith("Model downloads are limited to the official Lumora3D asset host"));
  EXPECT_FALSE(std::filesystem::exists(model_file()));
}

TEST_F(ModelDownloadTest, OnlyTheOfficialHostOverHttpsIsAccepted) {
  // Only the accepted row and the http row need the local server's port; the other rows are to be
  // refused from their text alone.
  const std::string port = std::to_string(server_.port());
  const struct {
    const char* description;
    std::string url;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"official host in upper case", "https://ASSETS.Lumora3D.EXAMPLE:" + port + kModelPath, nullptr},
      {"http scheme", "http://assets.lumora3d.example:" + port + kModelPath,
       "Model downloads are limited to the official Lumora3D asset host"},
      {"official name as a sub-domain", "https://assets.lumora3d.example.evil.test" + std::string(kModelPath),
       "Model downloads are limited to the official Lumora3D asset host"},
      {"official name as user info", "https://assets.lumora3d.example@evil.test" + std::string(kModelPath),
       "Model downloads are limited to the official Lumora3D asset host"},
      {"official name in the query", "https://evil.test/?assets.lumora3d.example",
       "Model downloads are limited to the official Lumora3D asset host"},
      {"not a URL", "assets.lumora3d.example/static/pets/tesso-cloud/model.glb",
       "Invalid model download URL"},
      {"empty", "", "Invalid model download URL"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto result = harness_.call("download_model_asset", args(row.url));
    if (row.error) {
      EXPECT_THAT(result, FailsWith(row.error));
    } else {
      EXPECT_THAT(result, HoldsJson(model_file().string()));
    }
  }
}

// The arguments are written out here because args() would put in the valid petId.
TEST_F(ModelDownloadTest, BadIdentifierTouchesNothing) {
  EXPECT_THAT(harness_.call(
                  "download_model_asset",
                  {{"petId", "../x"}, {"url", server_.url(kModelPath)}, {"onProgress", {{"channelId", 1}}}}),
              FailsWith("Invalid pet_id format: only alphanumeric, hyphens, and underscores allowed"));
  // Not even the application data directory exists, so the identifier is checked before any folder
  // is made.
  EXPECT_FALSE(std::filesystem::exists(harness_.app_data_dir()));
}

TEST_F(ModelDownloadTest, RequestFailuresGiveTheLibrarysText) {
  // A loopback port that nothing listens on.
  const int closed_port = [] {
    // Binding to port 0 lets the system pick a free port, getsockname() tells which one, and
    // closing the socket leaves it with no listener.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The address holds the port in network byte order, and it must be turned round before it is
    // printed into a URL.
    return ntohs(address.sin_port);
  }();
  // The entry has the form host:port:address and sends the official name to loopback. Its port
  // must equal the one in the URL, or the entry would not apply to the request.
  harness_.context().asset_host.resolve =
      std::string(testing::kOfficialHost) + ":" + std::to_string(closed_port) + ":127.0.0.1";
  EXPECT_THAT(
      harness_.call("download_model_asset",
                    args("https://assets.lumora3d.example:" + std::to_string(closed_port) + "/m.glb")),
      FailsStartingWith("Failed to connect to assets.lumora3d.example port " + std::to_string(closed_port)));

  // The server's certificate is not trusted without the configured authority.
  harness_.context().asset_host = server_.config();
  // The rest of the configuration works again, so the missing authority file is the only cause of
  // failure left.
  harness_.context().asset_host.ca_file = (harness_.resource_dir() / "no-such-ca.pem").string();
  EXPECT_THAT(harness_.call("download_model_asset", args(server_.url(kModelPath))),
              FailsStartingWith("error setting certificate"));
  // Neither failure gets as far as creating the figure's folder.
  EXPECT_FALSE(std::filesystem::exists(figure_dir()));
}

TEST_F(ModelDownloadTest, AFigureFolderThatIsAFileGivesTheSystemsText) {
  // A plain file now stands where the command needs a folder.
  write_file(figure_dir(), "not a folder");
  // The expected text is taken from the system's own error code, so the test does not depend on
  // its wording.
  EXPECT_THAT(harness_.call("download_model_asset", args(server_.url(kModelPath))),
              FailsWith(std::make_error_code(std::errc::not_a_directory).message()));
  EXPECT_EQ(read_file(figure_dir()), "not a folder");
}

TEST_F(ModelDownloadTest, ASecondDownloadOfTheSameFigureIsRefusedWhileTheFirstRuns) {
  // One promise tells the test that the first request has reached the server; the other holds the
  // server's answer back until the test allows it.
  std::promise<void> request_arrived;
  std::promise<void> release;
  std::shared_future<void> may_send = release.get_future().share();
  server_.routes().Get("/slow.glb", [&](const httplib::Request&, httplib::Response& response) {
    // A promise can be set only once, so this route must be requested only once.
    request_arrived.set_value();
    may_send.wait();
    response.set_content(body_, "model/gltf-binary");
  });
  // Releases the server even when an assertion ends the test early, so every thread can finish.
  testing::ReleaseOnExit releaser(release);

  // send() returns a future without waiting for the answer, which leaves this thread free to make
  // the overlapping calls.
  auto first = harness_.send("download_model_asset", args(server_.url("/slow.glb")));
  // Without this wait the next call could run before the first download has begun, and would then
  // be accepted. The time limit turns a request that never arrives into a failure.
  ASSERT_EQ(request_arrived.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  // The URL differs from the first one, so the refusal goes by figure and not by address.
  EXPECT_THAT(harness_.call("download_model_asset", args(server_.url(kModelPath))),
              FailsWith("A download of tesso-cloud is already running"));
  // Another figure is not held up.
  Json other = args(server_.url(kModelPath));
  other["petId"] = "tesso-moss";
  EXPECT_THAT(harness_.call("download_model_asset", other),
              HoldsJson((harness_.app_data_dir() / "models" / "tesso-moss" / "model.glb").string()));

  // Must come before first.get(), which would otherwise wait for an answer that the server is
  // still holding back.
  releaser.now();
  EXPECT_THAT(first.get(), HoldsJson(model_file().string()));
  // Once it has ended, the figure can be downloaded again.
  EXPECT_THAT(harness_.call("download_model_asset", args(server_.url(kModelPath))),
              HoldsJson(model_file().string()));
}

// The interface joins catalogue paths to this address; it must reach the host the download accepts.
TEST_F(ModelDownloadTest, BaseAddressJoinedToACataloguePathDownloads) {
  // The base address ends without a slash and kModelPath begins with one, so plain joining gives
  // exactly one between them.
  const auto base = harness_.call("get_asset_base_url");
  ASSERT_TRUE(base.has_value()) << base.error();
  EXPECT_THAT(harness_.call("download_model_asset", args(base->get<std::string>() + kModelPath)),
              HoldsJson(model_file().string()));
}

// The port comes from a resolve entry of the form host:port:address. The host is matched without
// regard to case, but the result keeps the spelling of official_host. Port 443 is the https
// default and is left out, an entry without a port adds nothing, and an empty official host gives
// an empty address whatever the entry says.
TEST(AssetBaseUrl, TakesThePortOnlyFromAnEntryForTheOfficialHost) {
  const struct {
    const char* official_host;
    const char* resolve;
    const char* expected;
  } cases[] = {
      {"assets.lumora3d.example", "", "https://assets.lumora3d.example"},
      {"assets.lumora3d.example", "assets.lumora3d.example:8443:127.0.0.1",
       "https://assets.lumora3d.example:8443"},
      {"assets.lumora3d.example", "ASSETS.lumora3d.example:8443:127.0.0.1",
       "https://assets.lumora3d.example:8443"},
      {"assets.lumora3d.example", "assets.lumora3d.example:443:127.0.0.1", "https://assets.lumora3d.example"},
      {"assets.lumora3d.example", "other.example:8443:127.0.0.1", "https://assets.lumora3d.example"},
      {"assets.lumora3d.example", "assets.lumora3d.example", "https://assets.lumora3d.example"},
      {"", "assets.lumora3d.example:8443:127.0.0.1", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.resolve);
    EXPECT_EQ(asset_base_url({.official_host = row.official_host, .resolve = row.resolve, .ca_file = ""}),
              row.expected);
  }
}

}  // namespace
}  // namespace lumora::models
