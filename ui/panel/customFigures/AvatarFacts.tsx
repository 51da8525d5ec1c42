// A VRM avatar's version, name, authors and licence, as the inspection box and the edit dialog show
// them. The licence address opens in the system's browser; one that is no web address stays text.

import { avatarSummary } from "./vrmLicenceText";
import type { VrmFacts } from "./vrmFacts";
import { openUrl } from "../../platform";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { useTexts } from "../useTexts";
import "./AvatarFacts.css";

const WEB_ADDRESS = /^https?:\/\//i;

function Address({ address }: { address: string }) {
  if (!WEB_ADDRESS.test(address)) return address;
  const open = () => openUrl(address).catch((error: unknown) => logger.warn("Failed to open the avatar's licence", error));
  return (
    <button type="button" className="avatar-facts__address" onClick={() => void open()}>
      {address}
    </button>
  );
}

export function AvatarFacts({ facts }: { facts: VrmFacts }) {
  const t = useTexts().customFigureAvatar;
  const language = useSettingsStore((state) => state.language);
  const { heading, lines, noLicence } = avatarSummary(facts, language);
  return (
    <section className="avatar-facts" aria-label={t.sectionLabel}>
      <span className="avatar-facts__version">{heading}</span>
      <dl className="avatar-facts__lines">
        {lines.map(({ label, value, isAddress }) => (
          <div key={label} className="avatar-facts__line">
            <dt>{label}</dt>
            <dd>{isAddress ? <Address address={value} /> : value}</dd>
          </div>
        ))}
      </dl>
      {noLicence !== null && <p className="avatar-facts__note">{noLicence}</p>}
    </section>
  );
}
