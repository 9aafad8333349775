import { useEffect, useState } from "react";
import { onActivateKey } from "../../foundation/shell";
import { AUTO_TOPUP_PACKS, parseThreshold } from "./autoTopup";
import { useAutoTopup } from "./useAutoTopup";
import { useBuyText } from "./useBuyText";

/** The stored auto top-up preference: a switch, and while it is on the threshold and the pack. */
export function AutoTopupCard() {
  const { tr } = useBuyText();
  const { value, loaded, change } = useAutoTopup();
  // The field keeps what is typed; the threshold follows only valid text.
  const [field, setField] = useState(String(value.threshold));
  useEffect(() => {
    if (loaded) setField(String(value.threshold));
    // Only the loaded value seeds the field; later changes come from the field itself.
  }, [loaded]);

  const flip = () => change({ on: !value.on });
  const edit = (text: string) => {
    setField(text);
    const n = text.trim() === "" ? null : parseThreshold(text);
    if (n !== null) change({ threshold: n });
  };
  const leave = () => {
    const n = parseThreshold(field);
    if (n !== null) change({ threshold: n });
    setField(String(n ?? value.threshold));
  };

  return (
    <div className="topup-card">
      <div className="topup-row">
        <div>
          <div className="topup-t">{tr("buytoken.autoTopupWhenLow")}</div>
          <div className="topup-d">
            {tr("buytoken.autoTopupDescPre")}
            <b>{tr("buytoken.autoTopupDescBold")}</b>.
          </div>
        </div>
        <div
          className={value.on ? "toggle on" : "toggle"}
          role="switch"
          aria-checked={value.on}
          aria-label="Enable auto top-up"
          aria-busy={!loaded}
          tabIndex={0}
          onClick={flip}
          onKeyDown={onActivateKey(flip)}
        >
          <span className="knob" />
        </div>
      </div>
      {value.on && (
        <div className="topup-opts">
          <span>{tr("buytoken.whenBelow")}</span>
          <input
            type="number"
            min={0}
            step={1000}
            aria-label="Auto top-up threshold (tokens)"
            value={field}
            onChange={(event) => edit(event.target.value)}
            onBlur={leave}
          />
          <span>{tr("buytoken.tokens")}</span>
          <span>{tr("buytoken.autoTopupPack")}</span>
          <select aria-label={tr("buytoken.autoTopupPack")} value={value.pack} onChange={(event) => change({ pack: event.target.value })}>
            {AUTO_TOPUP_PACKS.map((pack) => (
              <option key={pack} value={pack}>
                {pack}
              </option>
            ))}
          </select>
        </div>
      )}
    </div>
  );
}
