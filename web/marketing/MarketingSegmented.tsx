import { onActivateKey } from "../foundation/shell";

/** A row of options, one chosen; each option acts as a button. */
export function MarketingSegmented({
  options,
  value,
  onChange,
  labelFor,
  label,
}: {
  options: readonly string[];
  value: string;
  onChange: (option: string) => void;
  labelFor: (option: string) => string;
  /** The accessible name of the row. */
  label: string;
}) {
  return (
    <div className="mksegrow" role="group" aria-label={label}>
      {options.map((option) => (
        <span
          key={option}
          className={option === value ? "mkseg on" : "mkseg"}
          role="button"
          tabIndex={0}
          aria-pressed={option === value}
          onClick={() => onChange(option)}
          onKeyDown={onActivateKey(() => onChange(option))}
        >
          {labelFor(option)}
        </span>
      ))}
    </div>
  );
}
