// The ten piano tracks that ship in the resource directory's `audio/bgm_candidates`.
#pragma once

#include <array>
#include <string_view>

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"

namespace lumora::window {

inline constexpr std::array<std::string_view, 10> kBundledTracks = {
    "bgm-track-01.mp3", "bgm-track-02.mp3", "bgm-track-03.mp3", "bgm-track-04.mp3", "bgm-track-05.mp3",
    "bgm-track-06.mp3", "bgm-track-07.mp3", "bgm-track-08.mp3", "bgm-track-09.mp3", "bgm-track-10.mp3",
};

Result<Json> get_bundled_audio_path(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::window
