// Where a figure's model lives: among the program's resources (the six built-in figures) or in the
// model cache of the application data directory (downloaded figures).
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::models {

inline constexpr std::array<std::string_view, 6> kBuiltinFigures = {
    "tiny-orbit-orbit-scout", "tiny-orbit-moon-napper",   "tiny-orbit-rover-buddy",
    "tiny-orbit-star-signal", "tiny-orbit-comet-courier", "tiny-orbit-solar-gardener",
};

// The application data directory's `models`, created with all missing parents if needed.
[[nodiscard]] Result<std::filesystem::path> model_cache_dir(const runtime::CommandContext& context);

Result<Json> get_bundled_model_path(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> get_local_model_path(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> list_cached_models(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::models
