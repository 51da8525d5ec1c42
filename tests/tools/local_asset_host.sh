# Sourced by tests and benchmarks: a private local asset host on a free loopback port, with its own state
# and tree in a temporary folder that is removed, host stopped, when the script exits.
# Sets: work (the folder), tree (the served root), LUMORA_ASSET_HOST_* and LUMORA_ASSET_RESOLVE/CA_FILE.
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
tree="$work/tree"
mkdir -p "$tree"
export LUMORA_ASSET_HOST_STATE="$work/state" LUMORA_ASSET_HOST_ROOT="$tree"
export LUMORA_ASSET_HOST_PORT="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
export LUMORA_ASSET_HOST=assets.lumora3d.example
source "$repo_root/tools/asset-host/env.sh"
export LUMORA_ASSET_RESOLVE="$asset_host_resolve" LUMORA_ASSET_CA_FILE="$asset_host_ca_file"
asset_host_url="https://$LUMORA_ASSET_HOST:$LUMORA_ASSET_HOST_PORT"
stop_local_asset_host() { "$repo_root/tools/asset-host/stop" >/dev/null 2>&1 || true; rm -rf "$work"; }
trap stop_local_asset_host EXIT
