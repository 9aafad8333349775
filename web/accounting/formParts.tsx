import { dateErrorKey } from "./dates";
import { Icon } from "./icons";
import { vatRateLabel } from "./labels";
import { VAT_RATES } from "./transactions";
import type { Translate } from "./useAccountingText";

/** The date error text of a form, or null while the date reads. */
export function dateErrorText(date: string, tr: Translate): string | null {
  const key = dateErrorKey(date);
  return key ? tr(key) : null;
}

export function DateField({ tr, value, error, onChange }: { tr: Translate; value: string; error: string | null; onChange: (value: string) => void }) {
  return (
    <label className="fld">
      <span>{tr("accounting.field.date")}</span>
      <input
        value={value}
        placeholder="DD/MM/YYYY"
        inputMode="numeric"
        className={error ? "bad" : undefined}
        aria-invalid={error ? true : undefined}
        onChange={(e) => onChange(e.target.value)}
      />
      {error && (
        <span className="flderr">
          <Icon name="warn" /> {error}
        </span>
      )}
    </label>
  );
}

/** "Cancel" and the save button, disabled with the date error as its tooltip. */
export function FormFoot({ tr, saveLabel, error, onCancel, onSave }: { tr: Translate; saveLabel: string; error: string | null; onCancel: () => void; onSave: () => void }) {
  return (
    <>
      <button type="button" className="tbtn" onClick={onCancel}>
        {tr("accounting.btn.cancel")}
      </button>
      <button type="button" className="tbtn primary" disabled={!!error} title={error ?? undefined} onClick={onSave}>
        {saveLabel}
      </button>
    </>
  );
}

export function VatRateSelect({ tr, value, onChange }: { tr: Translate; value: number; onChange: (value: number) => void }) {
  return (
    <select className="selbox" value={value} onChange={(e) => onChange(Number(e.target.value))}>
      {VAT_RATES.map((option) => (
        <option key={option.value} value={option.value}>
          {vatRateLabel(option, tr)}
        </option>
      ))}
    </select>
  );
}

/** A segmented choice; the chosen segment carries `on` and is pressed. */
export function Segments<V extends string>({ value, options, onChange, className = "fseg" }: { value: V; options: { value: V; label: string; on?: string }[]; onChange: (value: V) => void; className?: string }) {
  return (
    <div className={className}>
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          className={value === option.value ? `on${option.on ? ` ${option.on}` : ""}` : ""}
          aria-pressed={value === option.value}
          onClick={() => onChange(option.value)}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}
