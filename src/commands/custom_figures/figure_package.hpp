// `.tessofigure` packages: a ZIP archive of a custom figure (manifest, model, optional PNG cover,
// provenance) written from the store, and read back into a staging folder of the import, checked from
// the central directory before anything is decompressed.
#pragma once

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::custom_figures {

Result<Json> export_custom_figure_package(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> import_custom_figure_package(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::custom_figures
