// The directories chosen through the environment, over what the platform answers.
#include <cstdlib>

#include "platform/app_directories.hpp"

namespace lumora::platform {
namespace fs = std::filesystem;
namespace {

// Calls `fallback` only when the variable is unset or empty, so a platform lookup that fails
// cannot spoil a directory chosen through the environment. A relative value is joined to the
// current working directory; whether the result exists is not checked.
Result<fs::path> directory_from_env(const char* name, const auto& fallback) {
  const char* value = std::getenv(name);
  if (!value || *value == '\0') return fallback();
  std::error_code error;
  fs::path directory = fs::absolute(value, error);
  if (error) return fail(error);
  return directory;
}

}  // namespace

ProgramDirectories program_directories(std::string_view app_identifier) {
  return {.data = directory_from_env("LUMORA_APP_DATA_DIR", [&] { return app_data_dir(app_identifier); }),
          .resources = directory_from_env("LUMORA_RESOURCE_DIR", [] { return executable_dir(); })};
}

}  // namespace lumora::platform
