// Keeps a staged VRM avatar alive (see AvatarLife) at the cost of the frames that show it: between
// frames a light wake-up asks for one only when the breath or a blink changed the picture; the
// springs after a drag or a move of the window, and the head on its way to the pointer, hold an
// ambient demand until they come to rest. While the display case is out of sight the avatar neither
// looks for changes nor asks for the pointer.

import type { VRM } from "@pixiv/three-vrm";
import { useFrame, useThree } from "@react-three/fiber";
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { Vector3, type Camera } from "three";
import { AvatarLife } from "./avatarLife";
import { useWindowInSight } from "../frames/useWindowInSight";
import { usePointerTarget, wantPointer, type PointerPoint } from "../interaction/pointerTarget";
import { onWindowMoved } from "../interaction/windowMotion";
import { useMotionDemand } from "../../figureScene/sceneMotion";
import { useSettingsStore } from "../../state";

/** The longest wait between two looks at the breath, in milliseconds. */
const BREATH_LOOK_MS = 100;

const clockSeconds = () => performance.now() / 1000;

export interface VrmLifeProps {
  vrm: VRM;
  figureId: string;
  /** True while one of the figure's own clips plays at rest; the avatar then does not breathe by itself. */
  idlePlaying: boolean;
}

/** The point the pointer shows in the scene, as far from the camera as `reference`. */
function pointerInScene(pointer: PointerPoint, reference: Vector3, camera: Camera, width: number, height: number, target: Vector3): Vector3 {
  const cameraAt = camera.getWorldPosition(new Vector3());
  target.set((pointer.x / width) * 2 - 1, 1 - (pointer.y / height) * 2, 0.5).unproject(camera);
  return target.sub(cameraAt).normalize().multiplyScalar(cameraAt.distanceTo(reference)).add(cameraAt);
}

export function VrmLife({ vrm, figureId, idlePlaying }: VrmLifeProps) {
  const invalidate = useThree((state) => state.invalidate);
  const camera = useThree((state) => state.camera);
  const inSight = useWindowInSight();
  const life = useMemo(() => new AvatarLife(vrm, figureId, clockSeconds()), [vrm, figureId]);
  const [moving, setMoving] = useState(true);
  const movingRef = useRef(moving);
  const idlePlayingRef = useRef(idlePlaying);
  idlePlayingRef.current = idlePlaying;
  useMotionDemand(moving ? "ambient" : null);

  const stir = useMemo(
    () => () => {
      movingRef.current = true;
      setMoving(true);
      invalidate();
    },
    [invalidate],
  );

  // Before the first frame, which would otherwise update springs not yet scaled to the figure.
  useLayoutEffect(() => life.attach(), [life]);

  // Between frames: a frame when the breath or a blink changed the picture, woken for each blink's edges.
  useEffect(() => {
    if (!inSight) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const look = () => {
      const now = clockSeconds();
      if (!movingRef.current && life.wantsFrame(now, idlePlayingRef.current)) invalidate();
      timer = setTimeout(look, Math.min(BREATH_LOOK_MS, life.secondsToBlinkEdge(now) * 1000 + 1));
    };
    look();
    return () => clearTimeout(timer);
  }, [life, invalidate, inSight]);

  // The eyes follow the pointer while this avatar is shown and in sight.
  useEffect(() => {
    if (!inSight) return;
    const releasePointer = wantPointer();
    const stopPointer = usePointerTarget.subscribe(stir);
    return () => {
      releasePointer();
      stopPointer();
    };
  }, [inSight, stir]);

  // A drag or a window move swings the springs.
  useEffect(() => {
    const stopMoves = onWindowMoved((dx, dy) => {
      life.swayAfterWindowMove(dx, dy, camera);
      stir();
    });
    const stopInteraction = useSettingsStore.subscribe((state, previous) => {
      if (previous.isInteracting && !state.isInteracting) {
        life.stirSprings();
        stir();
      }
    });
    return () => {
      stopMoves();
      stopInteraction();
    };
  }, [life, camera, stir]);

  const pointerWorld = useMemo(() => new Vector3(), []);
  useFrame(({ size }, delta) => {
    const pointer = usePointerTarget.getState().pointer;
    const head = vrm.humanoid.getRawBoneNode("head")?.getWorldPosition(new Vector3()) ?? vrm.scene.getWorldPosition(new Vector3());
    const looked = pointer === null ? null : pointerInScene(pointer, head, camera, size.width, size.height, pointerWorld);
    const motion = life.frame(clockSeconds(), delta, idlePlayingRef.current, looked, camera, size);
    const stillMoving = motion.springs || motion.head;
    if (stillMoving !== movingRef.current) {
      movingRef.current = stillMoving;
      setMoving(stillMoving);
    }
  });

  return null;
}
