#include "platform/document_policy.hpp"

namespace lumora::platform {

std::string content_security_policy(std::string_view extra_asset_origin) {
  const std::string extra = extra_asset_origin.empty() ? "" : " " + std::string(extra_asset_origin);
  return "default-src 'self'; img-src 'self' blob: asset: https://asset.localhost" + extra +
         "; media-src 'self' blob: asset: http://asset.localhost https://asset.localhost" + extra +
         // The model decoders compile WebAssembly, the Draco decoder in workers started from blob addresses,
         // the Basis transcoder in workers started from one of the document's files (its bindings build
         // functions from strings, which a blob worker would inherit the refusal of).
         "; script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'; worker-src 'self' blob:"
         "; style-src 'self' 'unsafe-inline'; connect-src 'self' blob: "
         "https: http://127.0.0.1:* http://localhost:* https://127.0.0.1:* https://localhost:* "
         "ws://127.0.0.1:* ws://localhost:* asset: http://asset.localhost https://asset.localhost" +
         extra;
}

std::vector<std::pair<const char*, std::string>> document_file_headers(std::string_view path) {
  if (!path.ends_with(".js")) return {};
  return {{"Content-Security-Policy", "default-src 'none'; script-src 'unsafe-eval' 'wasm-unsafe-eval'"}};
}

std::string content_type_for(std::string_view path) {
  const auto ends = [&](std::string_view suffix) { return path.ends_with(suffix); };
  if (ends(".html")) return "text/html; charset=utf-8";
  if (ends(".js")) return "text/javascript; charset=utf-8";
  if (ends(".css")) return "text/css; charset=utf-8";
  if (ends(".json")) return "application/json";
  if (ends(".svg")) return "image/svg+xml";
  if (ends(".png")) return "image/png";
  if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
  if (ends(".webp")) return "image/webp";
  // A VRM animation is a glTF binary file by another name.
  if (ends(".glb") || ends(".vrma")) return "model/gltf-binary";
  if (ends(".mp3")) return "audio/mpeg";
  if (ends(".wasm")) return "application/wasm";
  return "application/octet-stream";
}

}  // namespace lumora::platform
