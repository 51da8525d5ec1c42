// The documents' policy lets the model decoders compile WebAssembly and start their workers, and still
// evaluates no strings in the document; decoder files are sent with the media type WebAssembly needs.
#include "platform/document_policy.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace lumora::platform {
namespace {

// Directive name -> its sources, as the policy text lists them.
std::map<std::string, std::vector<std::string>> directives(const std::string& policy) {
  std::map<std::string, std::vector<std::string>> parsed;
  std::istringstream entries(policy);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    std::istringstream words(entry);
    std::string name;
    if (!(words >> name)) continue;
    auto& sources = parsed[name];
    for (std::string source; words >> source;) sources.push_back(source);
  }
  return parsed;
}

TEST(DocumentPolicyTest, ScriptsMayCompileWebAssemblyButEvaluateNoStrings) {
  const auto policy = directives(content_security_policy());
  EXPECT_EQ(policy.at("script-src"),
            (std::vector<std::string>{"'self'", "'unsafe-inline'", "'wasm-unsafe-eval'"}));
}

TEST(DocumentPolicyTest, WorkersStartOnlyFromTheDocumentsOwnFilesAndBlobs) {
  const auto policy = directives(content_security_policy("http://asset.localhost:4000"));
  EXPECT_EQ(policy.at("worker-src"), (std::vector<std::string>{"'self'", "blob:"}));
}

// The Basis transcoder's worker, started from one of these scripts, evaluates what the loader posts it:
// it may do only that, and reach nothing (no fetch, no import, no further worker).
TEST(DocumentPolicyTest, ScriptsStartedAsWorkersMayEvaluateButReachNothing) {
  const auto headers = document_file_headers("/assets/basisWorkerHost-Q1.js");
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_STREQ(headers[0].first, "Content-Security-Policy");
  const auto policy = directives(headers[0].second);
  EXPECT_EQ(policy.at("default-src"), std::vector<std::string>{"'none'"});
  EXPECT_EQ(policy.at("script-src"), (std::vector<std::string>{"'unsafe-eval'", "'wasm-unsafe-eval'"}));
  EXPECT_EQ(policy.size(), 2u);
  EXPECT_TRUE(document_file_headers("/assets/draco_decoder-Z1.wasm").empty());
}

TEST(DocumentPolicyTest, FilesAreSentWithTheirMediaType) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/assets/draco_decoder-Z1.wasm", "application/wasm"},
      {"/assets/basisTranscoder-C.js", "text/javascript; charset=utf-8"},
      {"/models/figure/model.glb", "model/gltf-binary"},
      {"/custom-models/user-1/motions/wave.vrma", "model/gltf-binary"},
      {"/assets/texture.webp", "image/webp"},
      {"/assets/unknown.bin", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

}  // namespace
}  // namespace lumora::platform
