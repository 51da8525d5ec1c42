// The added motions a VRM figure's roles name, read without suspending the figure and retargeted
// onto its avatar as each becomes ready. A figure without an avatar cannot play motions, so a
// stray motion role of such a figure is not read at all.

import type { VRM } from "@pixiv/three-vrm";
import type { VRMAnimation } from "@pixiv/three-vrm-animation";
import { useEffect, useMemo, useState } from "react";
import type { ClipSource } from "./figureClipPlayer";
import type { DisplayFigure } from "../../catalogue";
import { lookupFigureMotion, retargetMotion, useFigureMotionHeld } from "../../figureScene/vrm/motionClips";
import { motionIdOf, motionReference, type MotionState } from "../logic";

type MotionRead = { animation: VRMAnimation } | { error: unknown };

export interface FigureMotions {
  /** The state of each motion the roles name; none for a figure without an avatar. */
  states: ReadonlyMap<string, MotionState>;
  /** Why each failed motion could not be read. */
  errors: ReadonlyMap<string, unknown>;
  /** The ready motions as clips named by their references, bound under the avatar's scene. */
  source: ClipSource | null;
}

const readKey = (figureId: string, motionId: string, loadNonce: number) => JSON.stringify([figureId, motionId, loadNonce]);

export function useFigureMotions(
  figure: Pick<DisplayFigure, "id" | "sourceKind" | "animations">,
  vrm: VRM | null,
  loadNonce: number,
): FigureMotions {
  const named = [motionIdOf(figure.animations.idle), motionIdOf(figure.animations.react)];
  const motionIds = vrm === null || figure.sourceKind !== "custom" ? [] : [...new Set(named.filter((id) => id !== undefined))];
  const [first, second] = motionIds;
  useFigureMotionHeld(figure.id, first, loadNonce);
  useFigureMotionHeld(figure.id, second, loadNonce);

  const [reads, setReads] = useState<ReadonlyMap<string, MotionRead>>(new Map());
  useEffect(() => {
    const wanted = [first, second].filter((id) => id !== undefined).map((id) => ({ id, key: readKey(figure.id, id, loadNonce) }));
    let current = true;
    const settle = (key: string, read: MotionRead) => {
      if (!current) return;
      setReads((previous) => {
        const kept = new Map([...previous].filter(([known]) => wanted.some((motion) => motion.key === known)));
        return kept.set(key, read);
      });
    };
    for (const { id, key } of wanted) {
      lookupFigureMotion(figure.id, id, loadNonce).then(
        (animation) => settle(key, { animation }),
        (error: unknown) => settle(key, { error }),
      );
    }
    return () => {
      current = false;
    };
  }, [figure.id, first, second, loadNonce]);

  const readOf = (motionId: string | undefined) => (motionId === undefined ? undefined : reads.get(readKey(figure.id, motionId, loadNonce)));
  const firstRead = readOf(first);
  const secondRead = readOf(second);

  const source = useMemo(() => {
    if (vrm === null) return null;
    const clipOf = (motionId: string | undefined, read: MotionRead | undefined) =>
      motionId !== undefined && read !== undefined && "animation" in read ? [retargetMotion(read.animation, vrm, motionReference(motionId))] : [];
    return { root: vrm.scene, clips: [...clipOf(first, firstRead), ...clipOf(second, secondRead)] };
  }, [vrm, first, second, firstRead, secondRead]);

  const states = new Map<string, MotionState>();
  const errors = new Map<string, unknown>();
  for (const motionId of motionIds) {
    const read = readOf(motionId);
    if (read === undefined) states.set(motionId, "loading");
    else if ("animation" in read) states.set(motionId, "ready");
    else {
      states.set(motionId, "failed");
      errors.set(motionId, read.error);
    }
  }
  return { states, errors, source };
}
