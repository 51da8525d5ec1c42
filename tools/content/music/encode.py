"""MP3 encoding with LAME: variable bit rate, tagged with title and track only, so the bytes depend
on nothing but the audio (no dates, no encoder run details)."""

import subprocess
from pathlib import Path

LAME_OPTIONS = ("--quiet", "--noreplaygain", "-V", "4", "-q", "2", "--resample", "44.1", "-m", "j")


def encode_mp3(wav: Path, mp3: Path, title: str, track: int, track_count: int) -> None:
    subprocess.run(["lame", *LAME_OPTIONS, "--tt", title, "--ta", "Lumora3D", "--tl", "Lumora3D background music",
                    "--tn", f"{track}/{track_count}", str(wav), str(mp3)], check=True)
