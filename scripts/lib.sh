# Shared by scripts/run and scripts/test: install what is missing, then configure and build a preset.
# Safe to run again: nothing is installed or reconfigured that is already in place.

set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the native core needs to build and test.
core_packages=(
  g++ cmake ninja-build pkg-config
  nlohmann-json3-dev libsimdjson-dev libicu-dev libcurl4-openssl-dev libssl-dev
  libglib2.0-dev libzip-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  # the desktop program: GTK windows, WebKitGTK web views, the tray
  libgtk-3-dev libwebkit2gtk-4.1-dev libayatana-appindicator3-dev
  # the local asset host, and the tests that start it
  nginx openssl curl python3
  # reading packages back independently in tests, and the benchmarks' reference tools
  zip unzip
  # checking the catalogue's pictures and tracks
  ffmpeg
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What the desktop program's tests run it on: a virtual X server with a window manager, a compositing
# manager and a session bus, and the tools that look at its windows, its screen and its tray.
desktop_test_packages=(
  xvfb openbox xcompmgr dbus-daemon libglib2.0-bin
  x11-utils hsetroot xdotool wmctrl imagemagick desktop-file-utils
)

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

# The npm packages of one folder, from its committed lock file, when they are missing or out of date.
ensure_npm_packages() {
  local folder="$1"
  command -v npm >/dev/null || ensure_debian_packages nodejs npm
  if [ ! -d "$folder/node_modules" ] || [ "$folder/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]; then
    (cd "$folder" && npm ci --no-audit --no-fund)
  fi
}

# Configures (first time only) and builds one CMake preset: debug or release.
build_preset() {
  local preset="$1"
  cd "$repo_root"
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset"
  fi
  cmake --build --preset "$preset"
}
