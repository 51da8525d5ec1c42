// Verified download of a catalogue model from the official asset host into the model cache: streamed
// to `model.glb.download` while hashed, checked for size and SHA-256, then renamed over `model.glb`.
#pragma once

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::models {

Result<Json> download_model_asset(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::models
