import { useState } from "react";
import { Icon } from "./icons";
import { IMAGE_RATIOS } from "./model";
import type { MarketingText } from "./useMarketingText";

/** A placeholder for an illustration: the ratio can be picked, nothing is generated. */
export function ImagePlaceholder({ text }: { text: MarketingText }) {
  const { tr } = text;
  const [ratio, setRatio] = useState(0);
  return (
    <div className="osec">
      <div className="osechead">
        <Icon name="image" />
        {tr("marketing.image.title")}
        <span className="osectag">{tr("marketing.image.previewOnly")}</span>
      </div>
      <div className="imgkit">
        <div className="imgtiles">
          {IMAGE_RATIOS.map((label, i) => (
            <button key={label} type="button" className={i === ratio ? "imph sel" : "imph"} aria-pressed={i === ratio} onClick={() => setRatio(i)}>
              <Icon name="image" />
              <span className="ratio">{label}</span>
              {i === ratio ? (
                <span className="selbadge">
                  <Icon name="check" />
                </span>
              ) : null}
            </button>
          ))}
        </div>
        <div className="imgbtns">
          <button type="button" className="imgbtn" disabled>
            <Icon name="refresh" />
            {tr("marketing.image.notAvailable")}
          </button>
          <button type="button" className="imgbtn" disabled>
            <Icon name="download" />
            {tr("marketing.image.download")}
          </button>
        </div>
        <div className="imgnote">
          <Icon name="cloud" />
          {tr("marketing.image.note")}
        </div>
      </div>
    </div>
  );
}
