/*
 * Turns a percent-encoded request into the canonical path of a regular file under one of the
 * scope's roots, or a refusal. resolve decodes the text once, rejects malformed or climbing paths,
 * follows links, and only then compares the result with the roots. That order matters: a check
 * made before links are followed would judge a different path from the one returned.
 */
#include "platform/asset_scope.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>

namespace lumora::platform {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> percent_decode(std::string_view text) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Both digits must be present: "%41" passes, "%4" at the end is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hex(text[i + 1]);
    const int low = hex(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // "%2F" gives 2 * 16 + 15 = 47, the slash.
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

// Whether `path` is `root` or lies below it, compared component by component.
bool is_within(const fs::path& path, const fs::path& root) {
  // Whole components are compared, so /data/models-old is not inside /data/models, as a plain
  // string prefix test would claim.
  auto [root_end, _] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return root_end == root.end();
}

}  // namespace

AssetScope AssetScope::for_program(const fs::path& resource_dir, const fs::path& app_data_dir) {
  return AssetScope({resource_dir / "models", resource_dir / "audio", app_data_dir / "models",
                     app_data_dir / "custom-models", app_data_dir / "custom-models" / ".staging"});
}

std::expected<fs::path, AssetRefusal> AssetScope::resolve(std::string_view encoded) const {
  const auto decoded = percent_decode(encoded);
  // A NUL would end the path early in C calls such as stat.
  if (!decoded || decoded->find('\0') != std::string::npos) return std::unexpected(AssetRefusal::Forbidden);
  const fs::path requested(*decoded);
  // Refused before anything is resolved: a request that climbs is never a legitimate one.
  if (!requested.is_absolute() ||
      std::ranges::any_of(requested, [](const fs::path& part) { return part == ".."; })) {
    return std::unexpected(AssetRefusal::Forbidden);
  }
  const auto in_scope = [&](const fs::path& path) {
    return std::ranges::any_of(roots_, [&](const fs::path& root) {
      std::error_code root_error;
      // Roots are resolved on each request, so a linked root matches its real location and one
      // that doesn't exist yet is still comparable.
      const fs::path canonical_root = fs::weakly_canonical(root, root_error);
      return !root_error && is_within(path, canonical_root);
    });
  };
  std::error_code error;
  const fs::path file = fs::canonical(requested, error);
  // A missing file is "not found" only inside the scope, so answers never tell what exists elsewhere.
  if (error) {
    // If this second resolution fails too, it yields an empty path, which lies in no root, so the
    // answer is Forbidden.
    return std::unexpected(in_scope(fs::weakly_canonical(requested, error)) ? AssetRefusal::NotFound
                                                                            : AssetRefusal::Forbidden);
  }
  if (!in_scope(file)) return std::unexpected(AssetRefusal::Forbidden);
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::unexpected(AssetRefusal::NotFound);
  // Folders, pipes and devices are refused even inside the scope.
  if (!S_ISREG(info.st_mode)) return std::unexpected(AssetRefusal::Forbidden);
  return file;
}

}  // namespace lumora::platform
