// A large model for the tests, made with glTF-Transform from a shipped one: the figure as it is, plus an
// accessor of `extraBytes` that no mesh uses. Still a valid glTF binary, which the inspection passes
// with its warnings for the size.
import { NodeIO } from "@gltf-transform/core";

export async function writeGrownModel(source, destination, extraBytes) {
  const io = new NodeIO();
  const document = await io.read(source);
  const [buffer] = document.getRoot().listBuffers();
  document.createAccessor("unused").setType("SCALAR").setArray(new Float32Array(Math.ceil(extraBytes / 4))).setBuffer(buffer);
  await io.write(destination, document);
}
