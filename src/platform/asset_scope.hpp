// Which local files the interface documents may read through the asset address: only regular files
// under the five scope folders (the program's `models` and `audio`, the data directory's `models`,
// `custom-models` and `custom-models/.staging`), judged after resolving links, so `..`, links leading
// out, encoded separators and NUL bytes never reach anything else.
#pragma once

#include <expected>
#include <filesystem>
#include <string_view>
#include <vector>

namespace lumora::platform {

enum class AssetRefusal {
  Forbidden,  // outside the scope, or a request that tries to leave it: answered 403
  NotFound,   // inside the scope but no such file: answered 404
};

class AssetScope {
 public:
  explicit AssetScope(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}
  // The five folders of the program's scope.
  [[nodiscard]] static AssetScope for_program(const std::filesystem::path& resource_dir,
                                              const std::filesystem::path& app_data_dir);

  // `encoded` is the address path after its leading "/": the file's absolute path as one
  // percent-encoded component. The canonical path of the file, or why it is refused.
  [[nodiscard]] std::expected<std::filesystem::path, AssetRefusal> resolve(std::string_view encoded) const;

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace lumora::platform
