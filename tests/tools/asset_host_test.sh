#!/usr/bin/env bash
# The local asset host end to end: start it on a free port with its own state, download a file through
# lumora3d-cmd with the official address, check what arrived, stop it.
set -euo pipefail
cmd="$1"
source "$(dirname "${BASH_SOURCE[0]}")/local_asset_host.sh"

mkdir -p "$tree/static/pets/tesso-cloud"
head -c 3000000 /dev/urandom > "$tree/static/pets/tesso-cloud/model.glb"
digest="$(sha256sum "$tree/static/pets/tesso-cloud/model.glb" | cut -d' ' -f1)"

"$repo_root/tools/asset-host/start"

LUMORA_APP_DATA_DIR="$work/data" "$cmd" download_model_asset "{\"petId\": \"tesso-cloud\", \"version\": \"1.0\",
    \"expectedBytes\": 3000000, \"expectedSha256\": \"$digest\", \"onProgress\": {\"channelId\": 1},
    \"url\": \"$asset_host_url/static/pets/tesso-cloud/model.glb\"}" 2> "$work/progress.txt"

cmp "$work/data/models/tesso-cloud/model.glb" "$tree/static/pets/tesso-cloud/model.glb"
[ "$(cat "$work/data/models/tesso-cloud/version.txt")" = "1.0" ]
tail -n 1 "$work/progress.txt" | grep -qx 'progress {"progress":100.0}'

# A missing file is the host's 404.
if LUMORA_APP_DATA_DIR="$work/data" "$cmd" download_model_asset "{\"petId\": \"gone\", \"onProgress\": {\"channelId\": 1},
     \"url\": \"$asset_host_url/static/pets/gone/model.glb\"}" 2> "$work/error.txt"; then
  echo "a missing file downloaded" >&2
  exit 1
fi
grep -qx 'Failed to download gone: 404 Not Found' "$work/error.txt"

"$repo_root/tools/asset-host/stop"
[ ! -e "$work/state/nginx.pid" ]
echo "asset host: download verified, 404 reported, stopped"
