# Shared by the scripts: install what is missing, then configure and build a preset.
# Safe to run again: nothing is installed or reconfigured that is already in place.

set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages that configuring the core needs: the build tools and the core's libraries.
core_packages=(
  cmake ninja-build pkg-config
  nlohmann-json3-dev libsimdjson-dev libicu-dev libcurl4-openssl-dev libssl-dev
  libglib2.0-dev libzip-dev zlib1g-dev libcpp-httplib-dev
)

# Debian packages that building and running the program need.
build_packages=(
  g++ "${core_packages[@]}"
  # the desktop program: GTK windows, WebKitGTK web views, the tray
  libgtk-3-dev libwebkit2gtk-4.1-dev libayatana-appindicator3-dev
  # Xlib: the show/hide shortcut's key grab, other programs' windows (a fullscreen one in front of the
  # display case)
  libx11-dev
  # Chinese text and emoji in both shells: a minimal system has neither font
  fonts-noto-cjk fonts-noto-color-emoji
  # the panel's background music: WebKitGTK plays MP3 through GStreamer (playbin and typefinding in -base;
  # mpegaudioparse, the mpg123 decoder and the PulseAudio sink in -good; the ALSA sink for a system
  # without a sound server)
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa
  # the local asset host that a run downloads from, and the check of a running program
  nginx openssl curl python3
)

# What testing adds: the test frameworks, the reference tools the tests read packages and pictures back
# with, the browser the end-to-end tests drive, a virtual X desktop for the desktop program (a window
# manager, a compositing manager, a session bus, the tools that look at its windows and its tray, and an
# ordinary program's window to put in front of it, xterm), and a headless GNOME Wayland session (mutter
# with Xwayland; its pointer driven from Python's GObject bindings).
test_packages=(
  libgtest-dev libgmock-dev
  zip unzip ffmpeg
  chromium
  xvfb openbox xcompmgr dbus-daemon libglib2.0-bin
  x11-utils x11-xserver-utils hsetroot xdotool wmctrl xterm imagemagick desktop-file-utils
  mutter xwayland python3-gi
  # the desktop portal's frontend, which the show/hide shortcut's test gives a GlobalShortcuts backend of its own
  xdg-desktop-portal
  # a null audio sink, started by the music test itself, and the tools that record from its monitor
  pulseaudio pulseaudio-utils
)

# What the benchmarks add to testing.
bench_packages=(libbenchmark-dev hyperfine time)

# What making the Debian package (scripts/package) adds: dpkg-shlibdeps, which CPack asks for the
# libraries' packages, `file`, with which CPack finds the programs to ask about, and lintian.
package_packages=(dpkg-dev file lintian)

# What the fuzzers (scripts/fuzz) add to the core's packages: GCC 12's std::expected is hidden from clang
# before 19, so Debian 12's clang 19 with its libFuzzer and sanitizer runtimes (and
# GCC 12's C++ library, which it compiles against, and llvm-19 for its symbolizer, which puts file and
# line into sanitizer reports); Python for the seed generator.
fuzz_packages=(clang-19 libclang-rt-19-dev llvm-19 libstdc++-12-dev python3)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs, with apt-get, only the named packages that are not installed yet.
ensure_debian_packages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing Debian packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# The interface's toolchain (Vite, Vitest) needs a newer Node than Debian 12's, so the build and the tests
# use a pinned Node and npm of their own (tools/node), installed from the npm registry into build/node by
# the system's npm and put first on PATH for this script and what it starts. The commands are linked here
# rather than left to npm: Debian's npm does not link a package's `node` command.
ensure_node_toolchain() {
  local folder="$repo_root/build/node" pinned="$repo_root/tools/node" platform
  case "$(uname -m)" in
    x86_64) platform=linux-x64 ;;
    aarch64) platform=linux-arm64 ;;
    *) echo "No pinned Node for this processor ($(uname -m)); tools/node lists x86_64 and aarch64" >&2; return 1 ;;
  esac
  if [ ! -x "$folder/bin/node" ] || [ "$pinned/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]; then
    # A system with its own Node build (which carries npm) keeps it; otherwise Debian's.
    command -v npm >/dev/null || ensure_debian_packages nodejs npm
    mkdir -p "$folder/bin"
    cp "$pinned/package.json" "$pinned/package-lock.json" "$folder/"
    echo "Installing the interface's Node toolchain into $folder"
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
    chmod +x "$folder/node_modules/node-$platform/bin/node" "$folder/node_modules/npm/bin/"{npm,npx}-cli.js
    ln -sfn "../node_modules/node-$platform/bin/node" "$folder/bin/node"
    ln -sfn ../node_modules/npm/bin/npm-cli.js "$folder/bin/npm"
    ln -sfn ../node_modules/npm/bin/npx-cli.js "$folder/bin/npx"
  fi
  export PATH="$folder/bin:$PATH"
}

# The npm packages of one folder, from its committed lock file, when they are missing or out of date.
ensure_npm_packages() {
  local folder="$1"
  ensure_node_toolchain
  if [ ! -d "$folder/node_modules" ] || [ "$folder/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]; then
    (cd "$folder" && npm ci --no-audit --no-fund)
  fi
}

# Configures (first time only) and builds one CMake preset: debug, release, bench or fuzz.
build_preset() {
  local preset="$1"
  cd "$repo_root"
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset"
  fi
  cmake --build --preset "$preset"
}
