// A switch and a segmented control, each bound to one setting: they show the stored value and
// save a choice at once.
import { useEffect, useState } from "react";
import { onActivateKey } from "../foundation/shell";
import { getSetting, setSetting } from "../foundation/storage";
import { logActivity } from "./activity";
import { Pill } from "./layout";
import { useSettingsText } from "./useSettingsText";

/** Reads a setting once on mount; `loaded` turns true when the read has arrived. */
function useStoredSetting<T>(k: string, defaultValue: T) {
  const [value, setValue] = useState<T>(defaultValue);
  const [loaded, setLoaded] = useState(false);
  useEffect(() => {
    let alive = true;
    void getSetting<T>(k, defaultValue).then((stored) => {
      if (!alive) return;
      setValue(stored);
      setLoaded(true);
    });
    return () => {
      alive = false;
    };
    // Read once per mount; the default is the read site's constant.
  }, [k]);
  return { value, setValue, loaded };
}

interface SettingToggleProps {
  k: string;
  label: string;
  defaultOn?: boolean;
  /** Not built yet: the switch shows the stored value and ignores every activation. */
  soon?: boolean;
  onAfterChange?: (value: boolean) => void;
}

export function SettingToggle({ k, label, defaultOn = false, soon = false, onAfterChange }: SettingToggleProps) {
  const tr = useSettingsText();
  const { value, setValue, loaded } = useStoredSetting<boolean>(k, defaultOn);
  const on = value === true;

  const toggle = () => {
    // A choice is written back only after the stored one has been read.
    if (soon || !loaded) return;
    const next = !on;
    setValue(next);
    void setSetting(k, next);
    void logActivity(`Changed "${label}" → ${next ? "on" : "off"}`);
    onAfterChange?.(next);
  };

  const knob = (
    <div
      className={on ? "toggle on" : "toggle"}
      role="switch"
      aria-checked={on}
      aria-label={label}
      aria-busy={!loaded}
      aria-disabled={soon || undefined}
      tabIndex={soon ? -1 : 0}
      onClick={toggle}
      onKeyDown={onActivateKey(toggle)}
    >
      <span className="knob" />
    </div>
  );
  if (!soon) return knob;
  return (
    <>
      <Pill kind="warn">{tr("settings.soon")}</Pill>
      {knob}
    </>
  );
}

interface SettingSegmentedProps {
  k: string;
  /** The labels shown. */
  options: readonly string[];
  /** The stored values, in the order of the labels. */
  values: readonly string[];
  defaultValue: string;
}

export function SettingSegmented({ k, options, values, defaultValue }: SettingSegmentedProps) {
  const { value, setValue, loaded } = useStoredSetting<string>(k, defaultValue);

  const choose = (index: number) => {
    if (!loaded) return;
    setValue(values[index]);
    void setSetting(k, values[index]);
    void logActivity(`Changed "${k}" → ${options[index]}`);
  };

  return (
    <div className="seg" role="radiogroup" aria-busy={!loaded}>
      {options.map((label, index) => {
        const current = values[index] === value;
        return (
          <div
            key={values[index]}
            className={current ? "on" : undefined}
            role="radio"
            aria-checked={current}
            aria-label={label}
            tabIndex={0}
            onClick={() => choose(index)}
            onKeyDown={onActivateKey(() => choose(index))}
          >
            {label}
          </div>
        );
      })}
    </div>
  );
}
