// A downloaded model base: found through the core, loaded once per page and prepared to stand
// under the figure. A base that is not on disk is simply left out.

import { useEffect, useMemo } from "react";
import { useGltf } from "./gltfCache";
import { cancelMaterialDisposal, scheduleMaterialDisposal } from "./materialDisposal";
import { useModelBaseUrl } from "./modelUrls";
import { prepareModelBase } from "./prepareModelBase";
import { useSettingsStore } from "../state";
import { withLoadNonce } from "./logic";

export interface ModelBaseProps {
  baseId: string;
  /** Base unit u. */
  unit: number;
  /** Clamped radius multiplier m. */
  radiusMultiplier: number;
}

export function ModelBase({ baseId, unit, radiusMultiplier }: ModelBaseProps) {
  const loadNonce = useSettingsStore((state) => state.modelLoadNonce);
  const url = useModelBaseUrl(baseId, loadNonce);
  if (url === null) return null;
  return <LoadedModelBase url={withLoadNonce(url, loadNonce)} loadNonce={loadNonce} baseId={baseId} unit={unit} radiusMultiplier={radiusMultiplier} />;
}

function LoadedModelBase({ url, loadNonce, baseId, unit, radiusMultiplier }: ModelBaseProps & { url: string; loadNonce: number }) {
  // Base files stay in the loader cache for the life of the page.
  const gltf = useGltf(url, loadNonce);
  const object = useMemo(() => prepareModelBase(gltf.scene, baseId, unit, radiusMultiplier), [gltf.scene, baseId, unit, radiusMultiplier]);
  useEffect(() => {
    cancelMaterialDisposal(object);
    return () => scheduleMaterialDisposal(object);
  }, [object]);
  return <primitive object={object} />;
}
