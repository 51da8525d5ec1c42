# The local asset host's settings, shared by start and stop. Each may be overridden from the environment.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo_root="$(cd "$here/../.." && pwd)"
asset_host_name="${LUMORA_ASSET_HOST:-assets.lumora3d.example}"
asset_host_port="${LUMORA_ASSET_HOST_PORT:-8443}"
# Bytes per second sent to each download (nginx limit_rate, for example "200k"); 0 sends at full speed. Tests
# slow the host down to watch a download's progress.
asset_host_rate="${LUMORA_ASSET_HOST_RATE:-0}"
# Certificates, the generated nginx configuration, logs and the pid file.
asset_host_state="$(realpath -m "${LUMORA_ASSET_HOST_STATE:-$repo_root/build/asset-host}")"
# The tree served, laid out like the official host (/static/pets/<id>/model.glb, ...).
asset_host_root="${LUMORA_ASSET_HOST_ROOT:-$here/tree}"
# What a program needs to download from this host with the official address plus the port: curl's resolve
# entry and the certificate authority to trust (LUMORA_ASSET_RESOLVE, LUMORA_ASSET_CA_FILE).
asset_host_resolve="$asset_host_name:$asset_host_port:127.0.0.1"
asset_host_ca_file="$asset_host_state/ca.pem"
