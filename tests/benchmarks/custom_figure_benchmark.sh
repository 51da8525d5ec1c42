#!/usr/bin/env bash
# A 200 MiB model through the custom figure store, each step beside the obvious tool:
#   import_custom_model (copy, hash and flush in one pass)  vs  cp, then sha256sum
#   export_custom_figure_package (model stored, streamed)   vs  zip -0 of the same files
#   import_custom_figure_package (bounded, hashed extract)  vs  unzip, then sha256sum
# Prints hyperfine's tables and the peak resident memory of each.
set -euo pipefail
cmd="$1"
runs="${LUMORA_BENCH_RUNS:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LUMORA_APP_DATA_DIR="$work/data"
staging="$work/data/custom-models/.staging"

# A valid GLB of exactly 200 MiB: a small JSON chunk, then a binary chunk of random bytes.
python3 - "$work/model.glb" <<'PY'
import json, os, struct, sys
size = 200 * 1024 * 1024
doc = json.dumps({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
                  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}], "accessors": [{"count": 3}]}).encode()
doc += b" " * (-len(doc) % 4)
bin_length = size - 12 - 8 - len(doc) - 8
with open(sys.argv[1], "wb") as out:
    out.write(struct.pack("<III", 0x46546C67, 2, size) + struct.pack("<II", len(doc), 0x4E4F534A) + doc)
    out.write(struct.pack("<II", bin_length, 0x004E4942))
    while bin_length:
        block = min(bin_length, 1 << 20)
        out.write(os.urandom(block))
        bin_length -= block
PY

json_field() { python3 -c "import json, sys; print(json.load(sys.stdin)[sys.argv[1]])" "$1"; }
import_args="{\"sourcePath\": \"$work/model.glb\"}"

echo "== import_custom_model of 200 MiB"
hyperfine --warmup 1 --runs "$runs" --prepare "rm -rf $staging/* $work/copy.glb" \
  -n "import_custom_model" "$cmd import_custom_model '$import_args'" \
  -n "cp + sha256sum" "cp $work/model.glb $work/copy.glb && sha256sum $work/copy.glb"

# One figure in the store to export.
rm -rf "$staging"/*
operation="$("$cmd" import_custom_model "$import_args" | json_field operationId)"
id="$("$cmd" save_custom_figure_metadata "{\"operationId\": \"$operation\", \"name\": \"Bench\", \"description\": \"\",
  \"displayConfig\": {}}" | json_field id)"
figure="$work/data/custom-models/$id"
export_args="{\"id\": \"$id\", \"destinationPath\": \"$work/figure.tessofigure\"}"
package_args="{\"packagePath\": \"$work/figure.tessofigure\"}"

echo "== export_custom_figure_package"
hyperfine --warmup 1 --runs "$runs" --prepare "rm -f $work/reference.zip" \
  -n "export_custom_figure_package" "$cmd export_custom_figure_package '$export_args'" \
  -n "zip -0" "zip -0 -q -j $work/reference.zip $figure/model.glb $figure/figure.json"

echo "== import_custom_figure_package"
hyperfine --warmup 1 --runs "$runs" --prepare "rm -rf $staging/* $work/unzipped" \
  -n "import_custom_figure_package" "$cmd import_custom_figure_package '$package_args'" \
  -n "unzip + sha256sum" "unzip -q -d $work/unzipped $work/figure.tessofigure && sha256sum $work/unzipped/model.glb"

peak_rss() { rm -rf "$staging"/*; /usr/bin/time -f '%M' sh -c "$1" 2>&1 >/dev/null | tail -n 1; }
echo "Peak resident memory (KiB):"
echo "  import_custom_model $(peak_rss "$cmd import_custom_model '$import_args'")"
echo "  export_custom_figure_package $(peak_rss "$cmd export_custom_figure_package '$export_args'")"
echo "  import_custom_figure_package $(peak_rss "$cmd import_custom_figure_package '$package_args'")"
