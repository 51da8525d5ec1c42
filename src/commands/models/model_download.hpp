// Verified download of a catalogue model from the official asset host into the model cache: streamed
// to a pending sibling of `model.glb` while hashed (stopped as soon as it outgrows the expected size),
// checked for size and SHA-256, then renamed over `model.glb`. Redirects are followed over https only.
#pragma once

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::models {

Result<Json> download_model_asset(const runtime::ArgReader& args, runtime::CommandContext& context);

// The address the interface joins the catalogue's download paths to: the official host over HTTPS,
// with the port of a resolve entry that maps that host (how a development build reaches the local
// asset host). Empty when no official host is configured.
[[nodiscard]] std::string asset_base_url(const runtime::AssetHostConfig& host);
Result<Json> get_asset_base_url(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::models
