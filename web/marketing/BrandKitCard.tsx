import { useState } from "react";
import { onActivateKey } from "../foundation/shell";
import { Icon } from "./icons";
import { BRAND_COLOR_NAMES, type BrandKit } from "./model";
import type { MarketingText } from "./useMarketingText";

const TEXT_FIELDS = [
  ["initials", "marketing.brand.initials"],
  ["name", "marketing.brand.name"],
  ["tagline", "marketing.brand.tagline"],
  ["tone", "marketing.brand.tone"],
  ["industry", "marketing.brand.industry"],
  ["font", "marketing.brand.font"],
] as const;
const INITIALS_MAX_CHARS = 3;

const colorsOf = (kit: BrandKit) => (Array.isArray(kit.colors) ? kit.colors : []);

/** The brand kit, shown and edited; it is part of no prompt. */
export function BrandKitCard({ text, kit, onSave }: { text: MarketingText; kit: BrandKit; onSave: (kit: BrandKit) => void }) {
  const { tr } = text;
  const [draft, setDraft] = useState<BrandKit | null>(null);
  const colorLabel = (i: number) => {
    const name = BRAND_COLOR_NAMES[i];
    return name ? tr(`marketing.brand.color.${name.toLowerCase()}`, name) : `Color ${i + 1}`;
  };
  const colors = colorsOf(kit);

  return (
    <div className="bkit">
      <div className="lh bkhead">
        <Icon name="star" />
        {tr("marketing.brand.title")}
        {draft ? null : (
          <span className="bkedit" role="button" tabIndex={0} onClick={() => setDraft(kit)} onKeyDown={onActivateKey(() => setDraft(kit))}>
            {tr("marketing.brand.edit")}
          </span>
        )}
      </div>
      {draft ? (
        <div className="bkform">
          {TEXT_FIELDS.map(([field, key]) => (
            <label key={field} className="bkl">
              {tr(key)}
              <input
                className="bkin"
                value={draft[field] ?? ""}
                maxLength={field === "initials" ? INITIALS_MAX_CHARS : undefined}
                onChange={(event) => setDraft({ ...draft, [field]: event.target.value })}
              />
            </label>
          ))}
          <div className="bkl">{tr("marketing.brand.colors")}</div>
          <div className="bkcolors">
            {colorsOf(draft).map((color, i) => (
              <input
                key={i}
                type="color"
                className="bkcolor"
                value={color}
                title={colorLabel(i)}
                aria-label={colorLabel(i)}
                onChange={(event) => setDraft({ ...draft, colors: colorsOf(draft).map((c, j) => (j === i ? event.target.value : c)) })}
              />
            ))}
          </div>
          <div className="bkacts">
            <button
              type="button"
              className="abtn primary"
              onClick={() => {
                onSave(draft);
                setDraft(null);
              }}
            >
              <Icon name="check" />
              {tr("marketing.save")}
            </button>
            <button type="button" className="abtn" onClick={() => setDraft(null)}>
              {tr("marketing.cancel")}
            </button>
          </div>
        </div>
      ) : (
        <>
          <div className="bkid">
            <span className="blogo" style={{ background: `linear-gradient(135deg, ${colors[0] ?? "#14a5e9"}, ${colors[1] ?? "#21c06a"})` }}>
              {kit.initials}
            </span>
            <span>
              <b>{kit.name}</b>
              <small>{kit.tagline}</small>
            </span>
          </div>
          <div className="swatches">
            {colors.map((color, i) => (
              <span key={i} className="sw" style={{ background: color }} title={`${colorLabel(i)} ${String(color).toUpperCase()}`} />
            ))}
          </div>
          {(
            [
              ["marketing.brand.tone", kit.tone],
              ["marketing.brand.industry", kit.industry],
              ["marketing.brand.font", kit.font],
            ] as const
          ).map(([key, v]) => (
            <div key={key} className="kv">
              <span>{tr(key)}</span>
              <b>{v}</b>
            </div>
          ))}
        </>
      )}
    </div>
  );
}
