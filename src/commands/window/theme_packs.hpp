// Optional content folders in the application data directory's `theme-packs`, each described by its
// `manifest.json`. No part of the program installs them; the core only reports where they live.
#pragma once

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::window {

Result<Json> get_theme_packs_dir(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> list_installed_theme_packs(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::window
