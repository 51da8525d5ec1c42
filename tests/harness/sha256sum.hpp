// SHA-256 of a file by coreutils' sha256sum, independent of the code under test.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace lumora::testing {

inline std::string sha256sum(const std::filesystem::path& path) {
  const std::string command = "sha256sum '" + path.string() + "'";
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  char digest[65] = {};
  if (!pipe || std::fread(digest, 1, 64, pipe.get()) != 64) return "sha256sum failed";
  return digest;
}

}  // namespace lumora::testing
