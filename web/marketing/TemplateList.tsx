import { onActivateKey } from "../foundation/shell";
import { Icon } from "./icons";
import { MARKETING_TEMPLATES } from "./model";
import type { MarketingText } from "./useMarketingText";

export function TemplateList({ text, current, onChoose }: { text: MarketingText; current: string; onChoose: (name: string) => void }) {
  const { tr } = text;
  return (
    <>
      <div className="lh">{tr("marketing.templates.title")}</div>
      {MARKETING_TEMPLATES.map((tpl) => {
        const on = tpl.name === current;
        return (
          <div
            key={tpl.name}
            className={on ? "tpl on" : "tpl"}
            role="button"
            tabIndex={0}
            aria-pressed={on}
            onClick={() => onChoose(tpl.name)}
            onKeyDown={onActivateKey(() => onChoose(tpl.name))}
          >
            <span className="tic">
              <Icon name={tpl.icon} />
            </span>
            <span className="tpltext">
              <b>{tr(`marketing.tpl.${tpl.key}`, tpl.name)}</b>
              <small>{tr(`marketing.tplSub.${tpl.key}`, tpl.sub)}</small>
            </span>
          </div>
        );
      })}
    </>
  );
}
