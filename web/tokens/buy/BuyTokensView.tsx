import { useState } from "react";
import { SITE_URL } from "../../foundation/broker";
import { openExternalUrl } from "../../foundation/host";
import { useTimedValue } from "../../foundation/hooks";
import { useTokens } from "../../foundation/tokens";
import { SectionTitle } from "../SectionTitle";
import { Icon } from "../icons";
import "../tokens.css";
import { AutoTopupCard } from "./AutoTopupCard";
import { Checkout } from "./Checkout";
import { PackGrid } from "./PackGrid";
import { PlanGrid } from "./PlanGrid";
import { basePriceOf, CURRENCY, groupDots, NO_PROMO, PLAN_NAMES, type OrderSummary, type PackCard, type PlanTier, type PromoState } from "./pricing";
import { SupportCards } from "./SupportCards";
import { TxHistory } from "./TxHistory";
import { UsageCard } from "./UsageCard";
import { useBuyText } from "./useBuyText";

type Pane = "once" | "monthly";
type Choice = { kind: "pack"; tokens: number } | { kind: "plan"; id: string } | null;

/** Token packs, plans and a demonstration checkout; nothing here is bought or sent anywhere. */
const TOAST_MS = 3400;

export function BuyTokensView() {
  const { tr, fill } = useBuyText();
  const { balance } = useTokens();
  const toast = useTimedValue<string>(TOAST_MS);
  const [pane, setPane] = useState<Pane>("once");
  const [choice, setChoice] = useState<Choice>(null);
  // The order's texts are made in the language of the moment of choosing.
  const [order, setOrder] = useState<OrderSummary | null>(null);
  const [method, setMethod] = useState(0);
  const [promo, setPromo] = useState<PromoState>(NO_PROMO);
  const tokens = tr("buytoken.tokens");

  const switchPane = (next: Pane) => {
    if (next === pane) return;
    setPane(next);
    setChoice(null);
    setOrder(null);
  };
  const choosePack = (card: PackCard) => {
    setChoice({ kind: "pack", tokens: card.tokens });
    setOrder({ pkgText: `${card.tokensText} ${tokens}`, tkText: `+${card.tokensText} ${tokens}`, cur: CURRENCY, basePrice: basePriceOf(card.priceText) });
  };
  const choosePlan = (plan: PlanTier) => {
    setChoice({ kind: "plan", id: plan.id });
    setOrder({
      pkgText: `${tr(`buytoken.sub.${plan.id}.nm`, PLAN_NAMES[plan.id])} ${tr("buytoken.subMonthly")}`,
      tkText: `+${groupDots(plan.tokensPerMonth)} ${tr("buytoken.tokensPerMo")}`,
      cur: CURRENCY,
      basePrice: plan.priceSgd,
    });
  };
  const pay = () => {
    void openExternalUrl(`${SITE_URL}/pricing`);
    toast.show(fill("buytoken.toast.openWeb", { v: new URL(SITE_URL).host }));
  };

  return (
    <div className="view buy-view">
      <div className="buywrap">
        <header className="buyhead">
          <div>
            <h1>{tr("buytoken.title")}</h1>
            <p className="buysub">{tr("buytoken.subtitle")}</p>
          </div>
          <div className="balchip">
            <Icon name="coin" />
            {tr("buytoken.balance")}
            {": "}
            <b>{groupDots(balance)}</b> {tokens}
          </div>
        </header>
        <p className="phnote">{tr("buytoken.placeholderNote")}</p>

        <SectionTitle
          icon="coin"
          aside={
            <div className="segbtns" role="group">
              {(["once", "monthly"] as const).map((p) => (
                <button key={p} type="button" className={pane === p ? "on" : undefined} aria-pressed={pane === p} onClick={() => switchPane(p)}>
                  {p === "once" ? tr("buytoken.oneTime") : tr("buytoken.monthly")}
                </button>
              ))}
            </div>
          }
        >
          {tr("buytoken.choosePack")}
        </SectionTitle>
        {pane === "once" ? (
          <PackGrid chosen={choice?.kind === "pack" ? choice.tokens : null} onChoose={choosePack} />
        ) : (
          <PlanGrid chosen={choice?.kind === "plan" ? choice.id : null} onChoose={choosePlan} />
        )}

        <SectionTitle icon="trend">{tr("buytoken.autoTopupTitle")}</SectionTitle>
        <AutoTopupCard />

        <Checkout order={order} method={method} onMethod={setMethod} promo={promo} onPromo={setPromo} onPay={pay} />
        <p className="buy-info">
          <Icon name="info" />
          {tr("buytoken.footnoteWallet")}
        </p>

        <SectionTitle icon="chart" aside={<span className="sampletag">{tr("buytoken.sampleData")}</span>}>
          {tr("buytoken.recentUsage")}
        </SectionTitle>
        <UsageCard />

        <SectionTitle icon="list" aside={<span className="sampletag">{tr("buytoken.sampleData")}</span>}>
          {tr("buytoken.txHistory")}
        </SectionTitle>
        <TxHistory toast={toast.show} />

        <SectionTitle icon="question">{tr("buytoken.supportRefunds")}</SectionTitle>
        <SupportCards />
      </div>
      {toast.value && (
        <div className="buytoast" role="status">
          {toast.value}
        </div>
      )}
    </div>
  );
}
