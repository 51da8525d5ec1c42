#include "commands/window/audio_tracks.hpp"

#include <algorithm>

#include "support/files.hpp"
#include "support/unicode_text.hpp"

namespace lumora::window {

Result<Json> get_bundled_audio_path(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto track_id = args.required<std::string>("trackId");
  if (!track_id) return fail(track_id.error());
  if (!context.resource_dir) return fail(context.resource_dir.error());
  // Only the fixed names are joined, so the argument can never steer the path elsewhere.
  if (std::ranges::find(kBundledTracks, *track_id) == kBundledTracks.end()) {
    return fail("Unknown bundled background music track");
  }
  const auto path = *context.resource_dir / "audio" / "bgm_candidates" / *track_id;
  return path_exists(path) ? Json(path_to_text(path)) : Json(nullptr);
}

}  // namespace lumora::window
