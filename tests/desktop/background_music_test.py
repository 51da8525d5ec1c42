"""The background music of the real lumora3d on an X desktop. With a null audio sink of the test's own (a
PulseAudio server on a private socket), the stored track plays when the program starts: the sink's monitor
receives sound for over a second, and silence once the header's music pill pauses it. Without any audio
device the program plays on without sound and says so at most once. Usage: background_music_test.py
<path of lumora3d>"""

import array
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from x_session import Program, XSession, data_dir_of, new_home, wait_until

EXECUTABLE = None
session = None

RATE, CHANNELS = 44100, 2
WINDOW_SECONDS = 0.05
# About -50 dBFS: far above the null sink's digital silence, far below a piano at full volume.
LOUD_RMS = 100

PLAYBACK_WARNING = "Background music playback was blocked or failed"


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


class NullSink:
    """A PulseAudio server with one null sink, reachable only through its own socket (PULSE_SERVER in
    `client_env`); it runs as whoever runs the test, root included, without a session manager."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="lumora-pulse-")
        socket = os.path.join(self.folder, "native")
        script = os.path.join(self.folder, "server.pa")
        with open(script, "w") as file:
            file.write("load-module module-null-sink sink_name=lumora_test\n"
                       f"load-module module-native-protocol-unix auth-anonymous=1 socket={socket}\n"
                       "set-default-sink lumora_test\n")
        self.client_env = {"PULSE_SERVER": f"unix:{socket}"}
        # The server's own files (runtime folder, cookie) stay in the test's folder.
        server_env = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=self.folder,
                          PULSE_RUNTIME_PATH=os.path.join(self.folder, "runtime"))
        self.server = subprocess.Popen(
            ["pulseaudio", "-n", "-F", script, "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no"],
            env=server_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, **self.client_env)
        wait_until(lambda: subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0,
                   what="the PulseAudio server")

    def record(self):
        """A recording from the sink's monitor as it comes: a parec process whose stdout gives s16le frames."""
        return subprocess.Popen(["parec", "-d", "lumora_test.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
                                 f"--channels={CHANNELS}", "--latency-msec=20"],
                                env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)
        shutil.rmtree(self.folder, ignore_errors=True)


class Monitor:
    """Measures what reaches the sink in windows of 50 ms: how long it has been loud in all, and how long
    it has been silent without a break."""

    def __init__(self, sink):
        self.process = sink.record()
        self.loud_seconds = 0.0
        self.quiet_run_seconds = 0.0

    def listen(self):
        """Reads and measures one window."""
        window = array.array("h", self.process.stdout.read(int(RATE * WINDOW_SECONDS) * CHANNELS * 2))
        rms = math.sqrt(sum(sample * sample for sample in window) / max(len(window), 1))
        if rms > LOUD_RMS:
            self.loud_seconds += WINDOW_SECONDS
            self.quiet_run_seconds = 0.0
        else:
            self.quiet_run_seconds += WINDOW_SECONDS

    def until(self, condition, timeout, what):
        """Listens until `condition()` holds; the output's own pace sets the interval."""
        wait_until(lambda: condition() or self.listen(), timeout=timeout, interval=0, what=what,
                   describe=lambda _: f"loud {self.loud_seconds:.2f} s in all")

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.process.stdout.close()


def music_state(program):
    return program.evaluate("main", """
      const audio = document.querySelector('[data-testid="background-music"]');
      return audio && {track: audio.dataset.trackId, paused: audio.paused, time: audio.currentTime,
                       error: audio.error && audio.error.code};
    """)


class BackgroundMusicTest(unittest.TestCase):
    def start(self, env, settings):
        home = new_home()
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        os.makedirs(data_dir_of(home))
        with open(os.path.join(data_dir_of(home), "app_settings.json"), "w") as file:
            json.dump({"language": "en", "autoRotate": False, "autoRotatePreferenceSet": True,
                       "displayEffectEnabled": False, "backgroundMusicEnabled": True, **settings}, file)
        program = Program(session, EXECUTABLE, extra_env=env, home=home)
        self.addCleanup(program.stop)
        program.wait_loaded("main")
        return program

    def test_the_stored_track_sounds_from_the_sink_and_stops_when_paused(self):
        sink = NullSink()
        self.addCleanup(sink.close)
        monitor = Monitor(sink)
        self.addCleanup(monitor.close)
        program = self.start(sink.client_env, {"backgroundMusicTrackId": "bgm-track-07.mp3",
                                               "backgroundMusicTrackIndex": 6})

        monitor.until(lambda: monitor.loud_seconds >= 1.0, timeout=60, what="a second of music at the sink")
        state = music_state(program)
        self.assertEqual((state["track"], state["paused"], state["error"]), ("bgm-track-07.mp3", False, None))

        # The sound was the program's: paused with the header's pill, the sink falls silent.
        program.evaluate("main", """document.querySelector('[aria-label="Pause background music"]').click();""")
        monitor.until(lambda: monitor.quiet_run_seconds >= 1.0, timeout=20, what="silence after the pause")
        self.assertTrue(music_state(program)["paused"])

    def test_without_an_audio_device_the_music_plays_on_silently_and_warns_at_most_once(self):
        # No PulseAudio server behind the socket, and an ALSA configuration without a single device.
        nowhere = tempfile.mkdtemp(prefix="lumora-no-audio-")
        self.addCleanup(shutil.rmtree, nowhere, ignore_errors=True)
        empty_alsa = os.path.join(nowhere, "alsa.conf")
        open(empty_alsa, "w").close()
        program = self.start({"PULSE_SERVER": f"unix:{nowhere}/native", "ALSA_CONFIG_PATH": empty_alsa},
                             {"backgroundMusicPlayMode": "repeat-one"})

        # However the web view fares without a sink, the track either comes to its end, taken near it, and
        # starts again, or its start fails and nothing follows.
        settled = lambda: program.evaluate("main", """
          const audio = document.querySelector('[data-testid="background-music"]');
          return Boolean(audio && (audio.duration > 1 || audio.error));
        """)
        wait_until(settled, timeout=30, what="the track to load or fail")
        program.evaluate("main", """
          const audio = document.querySelector('[data-testid="background-music"]');
          window.__endings = 0;
          audio.addEventListener("ended", () => (window.__endings += 1));
          if (!audio.error) audio.currentTime = audio.duration - 0.5;
        """)
        outcome = lambda: program.evaluate("main", """
          const audio = document.querySelector('[data-testid="background-music"]');
          return audio.error ? "failed" : window.__endings === 1 && !audio.paused && audio.currentTime > 0.5;
        """)
        wait_until(outcome, timeout=30, what="the track to start again, or to fail")
        warnings = [line for line in program.stderr_lines if PLAYBACK_WARNING in line]
        self.assertLessEqual(len(warnings), 1, warnings)
        self.assertIsNone(program.process.poll())


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
