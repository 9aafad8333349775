import type { CSSProperties, KeyboardEvent } from "react";
import { useI18n } from "../i18n";

// The banner's look lives on the element itself, so every view shows it the same way.
const rowStyle: CSSProperties = {
  display: "flex",
  alignItems: "center",
  gap: 10,
  padding: "8px 12px",
  marginBottom: 10,
  fontSize: 12.5,
  color: "var(--muted)",
  background: "var(--panel-2)",
  border: "1px solid var(--border)",
  borderRadius: 8,
};

const iconStyle: CSSProperties = { width: 16, height: 16, flexShrink: 0, color: "var(--coral)" };

const buttonStyle: CSSProperties = {
  padding: "3px 10px",
  borderRadius: 8,
  border: "1px solid var(--border)",
  color: "var(--coral)",
  fontWeight: 600,
  whiteSpace: "nowrap",
  cursor: "pointer",
};

/** Shown over a list while it holds sample rows; `onClear` removes exactly those rows. */
export function SampleDataBanner({ onClear }: { onClear: () => void }) {
  const { t } = useI18n();
  const clearLabel = t("common.clearSample", "Clear sample data");
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      onClear();
    }
  };
  return (
    <div className="sample-banner" role="note" style={rowStyle}>
      <svg viewBox="0 0 24 24" aria-hidden="true" style={iconStyle} fill="none" stroke="currentColor" strokeWidth={1.7} strokeLinecap="round">
        <circle cx="12" cy="12" r="9" />
        <path d="M12 11v5.5M12 7.6h.01" />
      </svg>
      <span>{t("common.sampleData", "Sample data — for demo only")}</span>
      <span role="button" tabIndex={0} aria-label={clearLabel} style={buttonStyle} onClick={onClear} onKeyDown={onKeyDown}>
        {clearLabel}
      </span>
    </div>
  );
}
