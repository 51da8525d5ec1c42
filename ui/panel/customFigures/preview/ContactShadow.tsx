// A soft shadow on the floor under the stage, as if lit from all around: the stage is drawn from
// below into a small picture, darker the nearer it comes to the floor, blurred twice and laid on a
// plane at the floor. The stage holds still, so the picture is drawn again only when it changes.

import { useFrame, useThree } from "@react-three/fiber";
import { useEffect, useMemo, useRef } from "react";
import { Color, MeshDepthMaterial, OrthographicCamera, PlaneGeometry, ShaderMaterial, UniformsUtils, WebGLRenderTarget, type Mesh } from "three";
import { FullScreenQuad } from "three/addons/postprocessing/Pass.js";
import { HorizontalBlurShader } from "three/addons/shaders/HorizontalBlurShader.js";
import { VerticalBlurShader } from "three/addons/shaders/VerticalBlurShader.js";

export interface ContactShadowProps {
  /** Height of the floor in the parent's frame. */
  y: number;
  /** Side of the square of floor the shadow may cover. */
  scale: number;
  opacity: number;
  /** Blur step, in texels of a 256-texel picture. */
  blur: number;
  /** How high above the floor something still casts a shadow. */
  reach: number;
  /** Changes whenever the stage above the floor changes. */
  stageKey: string;
}

const RESOLUTION = 512;
/** The second, finer blur smooths the steps of the first. */
const SMOOTHING = 0.4;
/** The shadow camera stands this far below the floor, so a face lying on the floor is not clipped. */
const BELOW_FLOOR = 0.01;

/** Black, the more opaque the nearer the floor; every layer counts, whatever hides it. */
function heightShadowMaterial(): MeshDepthMaterial {
  const material = new MeshDepthMaterial({ depthTest: false, depthWrite: false });
  material.onBeforeCompile = (shader) => {
    shader.fragmentShader = shader.fragmentShader.replace(
      "gl_FragColor = vec4( vec3( 1.0 - fragCoordZ ), opacity );",
      "gl_FragColor = vec4( vec3( 0.0 ), 1.0 - fragCoordZ );",
    );
  };
  return material;
}

function blurPass(shader: typeof HorizontalBlurShader | typeof VerticalBlurShader): FullScreenQuad {
  return new FullScreenQuad(new ShaderMaterial({ ...shader, uniforms: UniformsUtils.clone(shader.uniforms), depthTest: false }));
}

function shadowParts(scale: number, reach: number) {
  const half = scale / 2;
  const camera = new OrthographicCamera(-half, half, half, -half, 0, reach + BELOW_FLOOR);
  camera.position.y = -BELOW_FLOOR;
  camera.rotation.x = Math.PI / 2; // looking up, with the picture's top toward +z
  return {
    camera,
    picture: new WebGLRenderTarget(RESOLUTION, RESOLUTION),
    scratch: new WebGLRenderTarget(RESOLUTION, RESOLUTION),
    depth: heightShadowMaterial(),
    horizontal: blurPass(HorizontalBlurShader),
    vertical: blurPass(VerticalBlurShader),
    plane: new PlaneGeometry(scale, scale).rotateX(-Math.PI / 2),
  };
}

type ShadowParts = ReturnType<typeof shadowParts>;

function disposeParts(parts: ShadowParts): void {
  parts.picture.dispose();
  parts.scratch.dispose();
  parts.depth.dispose();
  for (const pass of [parts.horizontal, parts.vertical]) {
    (pass.material as ShaderMaterial).dispose();
    pass.dispose();
  }
  parts.plane.dispose();
}

const savedClearColor = new Color();

export function ContactShadow({ y, scale, opacity, blur, reach, stageKey }: ContactShadowProps) {
  const gl = useThree((state) => state.gl);
  const scene = useThree((state) => state.scene);
  const parts = useMemo(() => shadowParts(scale, reach), [scale, reach]);
  const plane = useRef<Mesh>(null);
  const drawnFor = useRef<{ parts: ShadowParts; stageKey: string } | null>(null);

  useEffect(() => () => disposeParts(parts), [parts]);

  const blurPicture = (step: number): void => {
    const { picture, scratch, horizontal, vertical } = parts;
    (horizontal.material as ShaderMaterial).uniforms.tDiffuse!.value = picture.texture;
    (horizontal.material as ShaderMaterial).uniforms.h!.value = step / 256;
    gl.setRenderTarget(scratch);
    horizontal.render(gl);
    (vertical.material as ShaderMaterial).uniforms.tDiffuse!.value = scratch.texture;
    (vertical.material as ShaderMaterial).uniforms.v!.value = step / 256;
    gl.setRenderTarget(picture);
    vertical.render(gl);
  };

  useFrame(() => {
    const mesh = plane.current;
    const drawn = drawnFor.current;
    if (mesh === null || (drawn !== null && drawn.parts === parts && drawn.stageKey === stageKey)) return;
    const { background, overrideMaterial } = scene;
    const clearAlpha = gl.getClearAlpha();
    gl.getClearColor(savedClearColor);
    mesh.visible = false;
    scene.background = null;
    scene.overrideMaterial = parts.depth;
    gl.setClearColor(0x000000, 0);
    gl.setRenderTarget(parts.picture);
    gl.render(scene, parts.camera);
    blurPicture(blur);
    blurPicture(blur * SMOOTHING);
    gl.setRenderTarget(null);
    gl.setClearColor(savedClearColor, clearAlpha);
    scene.overrideMaterial = overrideMaterial;
    scene.background = background;
    mesh.visible = true;
    drawnFor.current = { parts, stageKey };
  });

  return (
    <group position={[0, y, 0]}>
      <primitive object={parts.camera} />
      {/* Seen from below, the picture is mirrored front to back. */}
      <mesh ref={plane} geometry={parts.plane} scale={[1, 1, -1]}>
        <meshBasicMaterial color="#000000" map={parts.picture.texture} transparent opacity={opacity} depthWrite={false} />
      </mesh>
    </group>
  );
}
