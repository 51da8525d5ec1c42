// A settings row whose control is an on/off switch, named "关闭"/"开启" with the row's title.

import { SettingRow } from "./SettingRow";
import { ToggleSwitch } from "../controls/ToggleSwitch";
import { useTexts } from "../useTexts";
import { fillText } from "../../text";

export interface SwitchRowProps {
  title: string;
  description: string;
  on: boolean;
  disabled?: boolean;
  onToggle(): void;
}

export function SwitchRow({ title, description, on, disabled, onToggle }: SwitchRowProps) {
  const s = useTexts().settings;
  return (
    <SettingRow title={title} description={description}>
      <ToggleSwitch
        on={on}
        nameWhenOn={fillText(s.switchOffLabel, { title })}
        nameWhenOff={fillText(s.switchOnLabel, { title })}
        disabled={disabled}
        onToggle={onToggle}
      />
    </SettingRow>
  );
}
