// Built-in music tracks: only the ten fixed names resolve, to a file under audio/bgm_candidates.
#include "commands/window/audio_tracks.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::FailsWith;
using testing::HoldsJson;

// Asks get_bundled_audio_path for tracks by name, with files planted in the harness's resource
// directory. A known name gives the path when its file exists and null when it does not, while an
// unknown name or an undetermined resource directory is an error.
TEST(AudioTracksTest, InstalledTrackResolvesToItsFile) {
  CommandHarness harness;
  const auto track = harness.resource_dir() / "audio" / "bgm_candidates" / "bgm-track-03.mp3";
  testing::write_file(track, "ID3");
  EXPECT_THAT(harness.call("get_bundled_audio_path", {{"trackId", "bgm-track-03.mp3"}}),
              HoldsJson(track.string()));
  // Only track 03 was written: a known track that is not installed gives null, not an error.
  EXPECT_THAT(harness.call("get_bundled_audio_path", {{"trackId", "bgm-track-10.mp3"}}), HoldsJson(nullptr));
}

TEST(AudioTracksTest, AnyOtherNameIsUnknown) {
  CommandHarness harness;
  // This file exists in the right folder, so its refusal shows that the name decides, not what is
  // on disk.
  testing::write_file(harness.resource_dir() / "audio" / "bgm_candidates" / "other.mp3", "ID3");
  for (const char* name : {"BGM-TRACK-03.MP3", "bgm-track-11.mp3", "other.mp3",
                           "../bgm_candidates/bgm-track-01.mp3", "bgm-track-01.mp3 ", ""}) {
    SCOPED_TRACE(name);
    EXPECT_THAT(harness.call("get_bundled_audio_path", {{"trackId", name}}),
                FailsWith("Unknown bundled background music track"));
  }
}

TEST(AudioTracksTest, UndeterminedResourceDirectoryGivesItsText) {
  CommandHarness harness;
  harness.context().resource_dir = fail("No such file or directory");
  EXPECT_THAT(harness.call("get_bundled_audio_path", {{"trackId", "bgm-track-01.mp3"}}),
              FailsWith("No such file or directory"));
}

}  // namespace
}  // namespace lumora::window
