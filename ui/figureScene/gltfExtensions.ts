// The glTF extensions a file says it uses, read from its JSON before the loader parses it, so that
// only the decoders the file needs are brought in. Anything that is not a readable glTF uses none:
// the loader's own parse then says what is wrong with it.

const GLB_MAGIC = 0x46546c67; // "glTF"
const JSON_CHUNK = 0x4e4f534a; // "JSON"
const GLB_HEADER_BYTES = 12;
const CHUNK_HEADER_BYTES = 8;

function glbJsonText(data: ArrayBuffer): string | null {
  if (data.byteLength < GLB_HEADER_BYTES + CHUNK_HEADER_BYTES) return null;
  const view = new DataView(data);
  if (view.getUint32(0, true) !== GLB_MAGIC) return null;
  const length = view.getUint32(GLB_HEADER_BYTES, true);
  if (view.getUint32(GLB_HEADER_BYTES + 4, true) !== JSON_CHUNK) return null;
  const start = GLB_HEADER_BYTES + CHUNK_HEADER_BYTES;
  if (start + length > data.byteLength) return null;
  return new TextDecoder().decode(new Uint8Array(data, start, length));
}

function jsonText(data: ArrayBuffer | string): string | null {
  if (typeof data === "string") return data;
  return glbJsonText(data) ?? new TextDecoder().decode(data);
}

export function extensionsUsedBy(data: ArrayBuffer | string): string[] {
  const text = jsonText(data);
  if (text === null) return [];
  try {
    const json: unknown = JSON.parse(text);
    const used = typeof json === "object" && json !== null ? (json as { extensionsUsed?: unknown }).extensionsUsed : undefined;
    return Array.isArray(used) ? used.filter((name): name is string => typeof name === "string") : [];
  } catch {
    return [];
  }
}
