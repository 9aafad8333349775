import { useI18n } from "../i18n";
import { CheckIcon, CoinIcon, GiftIcon } from "./icons";
import { onActivateKey } from "./keyboard";

interface TokenChipsProps {
  balance: number;
  claimed: boolean;
  onClaim: () => void;
  onBuy: () => void;
}

export function TokenChips({ balance, claimed, onClaim, onBuy }: TokenChipsProps) {
  const { t } = useI18n();
  const buyMore = t("chip.buyMore", "Buy more tokens");
  return (
    <div className="chips">
      <div
        className="chip token"
        role="button"
        tabIndex={0}
        title={buyMore}
        aria-label={buyMore}
        onClick={onBuy}
        onKeyDown={onActivateKey(onBuy)}
      >
        <CoinIcon />
        <span>
          <b>{balance.toLocaleString("en-US")}</b> {t("chip.tokens", "tokens")}
        </span>
      </div>
      {claimed ? (
        <div className="claim done" role="button" tabIndex={-1} aria-disabled="true">
          <CheckIcon />
          {t("chip.claimedToday", "Claimed today")}
        </div>
      ) : (
        <div className="claim" role="button" tabIndex={0} onClick={onClaim} onKeyDown={onActivateKey(onClaim)}>
          <GiftIcon />
          {t("chip.claimToday", "Claim daily tokens")}
        </div>
      )}
    </div>
  );
}
