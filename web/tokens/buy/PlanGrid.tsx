import { Icon } from "../icons";
import { BADGE_KEYS, CURRENCY, groupDots, PLAN_NAMES, PLAN_TIERS, type PlanTier } from "./pricing";
import { useBuyText } from "./useBuyText";

interface PlanGridProps {
  chosen: string | null;
  onChoose: (plan: PlanTier) => void;
}

/** The monthly plans; "free" is included and cannot be chosen. */
export function PlanGrid({ chosen, onChoose }: PlanGridProps) {
  const { tr, fill } = useBuyText();
  return (
    <>
      <div className="plan-grid">
        {PLAN_TIERS.map((plan) => {
          const selected = chosen === plan.id;
          const best = plan.badge === "Best value";
          const base = `buytoken.sub.${plan.id}`;
          return (
            <div key={plan.id} className={["plcard", best && "best", selected && "sel"].filter(Boolean).join(" ")}>
              {plan.badge && <span className="pbadge">{tr(BADGE_KEYS[plan.badge], plan.badge)}</span>}
              <div className="plname">{tr(`${base}.nm`, PLAN_NAMES[plan.id])}</div>
              <div className="plprice">
                {plan.priceSgd} <small>{CURRENCY}</small> <small>{tr("buytoken.perMo")}</small>
              </div>
              <div className="pltk">
                {groupDots(plan.tokensPerMonth)} {tr("buytoken.tokensPerMo")}
              </div>
              <div className="plcap">
                {tr("buytoken.dailyCap")} {groupDots(plan.dailyCap)} {tr("buytoken.perDay")}
              </div>
              {plan.savingsPct !== undefined && (
                <span className="plsave" title={tr("buytoken.savingsTip")}>
                  {fill("buytoken.savings", { n: plan.savingsPct })}
                </span>
              )}
              <ul className="plfeat">
                {[1, 2, 3].map((n) => (
                  <li key={n}>
                    <Icon name="check" />
                    {tr(`${base}.f${n}`)}
                  </li>
                ))}
              </ul>
              {plan.id === "free" ? (
                <button type="button" className="plbtn" disabled>
                  {tr("buytoken.freeIncluded")}
                </button>
              ) : (
                <button type="button" className="plbtn" aria-pressed={selected} onClick={() => onChoose(plan)}>
                  {selected ? tr("buytoken.selected") : tr("buytoken.subscribe")}
                </button>
              )}
            </div>
          );
        })}
      </div>
      <p className="buy-info">
        <Icon name="info" />
        {tr("buytoken.autoRenew")}
      </p>
    </>
  );
}
