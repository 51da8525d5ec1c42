// Commands that list, edit, thumbnail, locate, reveal and delete stored custom figures. Each checks its
// arguments first, in a fixed order, and signals every change with `custom-figures-changed`.
#pragma once

#include "commands/custom_figures/figure_store.hpp"
#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::custom_figures {

Result<Json> list_custom_figures(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> update_custom_figure_metadata(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> save_custom_figure_thumbnail(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> get_custom_model_path(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> get_custom_thumbnail_path(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> delete_custom_figure(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> reveal_custom_figure(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::custom_figures
