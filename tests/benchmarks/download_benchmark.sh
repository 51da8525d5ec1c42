#!/usr/bin/env bash
# 200 MiB from the local asset host: download_model_asset (hashing during the transfer, then flushing the
# file to disk before it takes its place) against `curl -o` followed by `sha256sum`, and curl alone.
# Prints hyperfine's table and the peak resident memory of each.
set -euo pipefail
cmd="$1"
size_mib="${LUMORA_BENCH_DOWNLOAD_MIB:-200}"
source "$(dirname "${BASH_SOURCE[0]}")/../tools/local_asset_host.sh"

model="$tree/static/pets/bench-figure/model.glb"
mkdir -p "$(dirname "$model")"
head -c "$((size_mib * 1024 * 1024))" /dev/urandom > "$model"
bytes="$(stat -c %s "$model")"
digest="$(sha256sum "$model" | cut -d' ' -f1)"
"$repo_root/tools/asset-host/start" >/dev/null

url="$asset_host_url/static/pets/bench-figure/model.glb"
export LUMORA_APP_DATA_DIR="$work/data"
args="{\"petId\":\"bench-figure\",\"url\":\"$url\",\"expectedBytes\":$bytes,\"expectedSha256\":\"$digest\",\"onProgress\":{\"channelId\":1}}"
lumora="$cmd download_model_asset '$args' 2>/dev/null"
curl_only="curl -s -o $work/curl.glb --cacert $LUMORA_ASSET_CA_FILE --resolve $LUMORA_ASSET_RESOLVE $url"
curl_sha="$curl_only && sha256sum $work/curl.glb"

echo "Downloading $size_mib MiB ($bytes bytes) from the local asset host"
hyperfine --warmup 1 --runs "${LUMORA_BENCH_RUNS:-5}" \
  -n "download_model_asset" "$lumora" \
  -n "curl -o + sha256sum" "$curl_sha" \
  -n "curl -o alone" "$curl_only"

peak_rss() { /usr/bin/time -f '%M' sh -c "$1" 2>&1 >/dev/null | tail -n 1; }
echo "Peak resident memory (KiB): download_model_asset $(peak_rss "$lumora"), curl -o $(peak_rss "$curl_only")"
