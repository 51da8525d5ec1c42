# The local asset host's settings, shared by start and stop. Each may be overridden from the environment.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo_root="$(cd "$here/../.." && pwd)"
asset_host_name="${LUMORA_ASSET_HOST:-assets.lumora3d.example}"
asset_host_port="${LUMORA_ASSET_HOST_PORT:-8443}"
# Certificates, the generated nginx configuration, logs and the pid file.
asset_host_state="${LUMORA_ASSET_HOST_STATE:-$repo_root/build/asset-host}"
# The tree served, laid out like the official host (/static/pets/<id>/model.glb, ...).
asset_host_root="${LUMORA_ASSET_HOST_ROOT:-$here/tree}"
