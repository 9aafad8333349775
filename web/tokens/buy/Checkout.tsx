import { useState } from "react";
import { SectionTitle } from "../SectionTitle";
import { Icon } from "../icons";
import { checkPromo, groupDots, orderTotals, PAYMENT_METHODS, type OrderSummary, type PromoState } from "./pricing";
import { useBuyText } from "./useBuyText";

interface CheckoutProps {
  order: OrderSummary | null;
  method: number;
  onMethod: (index: number) => void;
  promo: PromoState;
  onPromo: (promo: PromoState) => void;
  onPay: () => void;
}

/**
 * The demonstration checkout: payment method tiles and the order summary. It has no card fields
 * and keeps nothing; "Pay" only opens the pricing page on the web site.
 */
export function Checkout({ order, method, onMethod, promo, onPromo, onPay }: CheckoutProps) {
  const { tr } = useBuyText();
  return (
    <div className="checkout">
      <div>
        <SectionTitle icon="card">{tr("buytoken.paymentMethods")}</SectionTitle>
        <div className="paygrid">
          {PAYMENT_METHODS.map((m, index) => (
            <button
              key={m.label}
              type="button"
              className={index === method ? "paytile sel" : "paytile"}
              aria-pressed={index === method}
              onClick={() => onMethod(index)}
            >
              <Icon name={m.icon} />
              {m.label}
            </button>
          ))}
        </div>
        <p className="buy-info">
          <Icon name="lock" />
          {tr("buytoken.stripeNote")}
        </p>
        <SectionTitle icon="list">{tr("buytoken.savedCards")}</SectionTitle>
        <div className="nocards">{tr("buytoken.noSavedCards")}</div>
        <button type="button" className="addcard" disabled>
          {tr("buytoken.addCard")}
        </button>
      </div>
      <div>
        <SectionTitle icon="dollar">{tr("buytoken.orderSummary")}</SectionTitle>
        {order ? (
          <OrderBox order={order} methodLabel={PAYMENT_METHODS[method].label} promo={promo} onPromo={onPromo} onPay={onPay} />
        ) : (
          <div className="sumbox">
            <p className="sumempty">{tr("buytoken.summaryEmpty")}</p>
          </div>
        )}
      </div>
    </div>
  );
}

interface OrderBoxProps {
  order: OrderSummary;
  methodLabel: string;
  promo: PromoState;
  onPromo: (promo: PromoState) => void;
  onPay: () => void;
}

function OrderBox({ order, methodLabel, promo, onPromo, onPay }: OrderBoxProps) {
  const { tr } = useBuyText();
  const [code, setCode] = useState("");
  const { pct, discount, total } = orderTotals(order.basePrice, promo);
  return (
    <div className="sumbox on">
      <div className="sumrow">
        <span>{tr("buytoken.selectedPack")}</span>
        <b>{order.pkgText}</b>
      </div>
      <div className="sumrow">
        <span>{tr("buytoken.tokensReceived")}</span>
        <b className="tk">{order.tkText}</b>
      </div>
      <div className="sumrow">
        <span>{tr("buytoken.paymentMethod")}</span>
        <b>{methodLabel}</b>
      </div>
      <div className="promo">
        <label className="promo-field">
          <Icon name="tag" />
          <input
            value={code}
            placeholder={tr("buytoken.enterPromo")}
            aria-label={tr("buytoken.enterPromo")}
            spellCheck={false}
            autoComplete="off"
            onChange={(event) => setCode(event.target.value)}
          />
        </label>
        <button type="button" className="promo-apply" onClick={() => onPromo(checkPromo(code))}>
          {tr("buytoken.apply")}
        </button>
      </div>
      <p className="promo-note">{tr("buytoken.promoNote")}</p>
      {promo.state === "ok" && (
        <p className="promo-msg ok" role="status">
          <Icon name="check" />
          {tr("buytoken.promoAppliedPre")} <b>{promo.code}</b> {tr("buytoken.promoAppliedMid")}
          {promo.pct}
          {tr("buytoken.promoAppliedSuf")}
        </p>
      )}
      {promo.state === "err" && (
        <p className="promo-msg err" role="status">
          <Icon name="alert" />
          {tr("buytoken.promoInvalid")}
        </p>
      )}
      {pct > 0 && (
        <div className="sumrow disc">
          <span>
            {tr("buytoken.discount")} <em>{`(${promo.code} −${pct}%)`}</em>
          </span>
          <b>{`− ${groupDots(discount)} ${order.cur}`}</b>
        </div>
      )}
      <div className="sumrow total">
        <span>{tr("buytoken.total")}</span>
        <b>
          {groupDots(total)} {order.cur}
        </b>
      </div>
      <button type="button" className="paybtn" onClick={onPay}>
        <Icon name="lock" />
        {tr("buytoken.pay")}
      </button>
    </div>
  );
}
