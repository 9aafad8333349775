import { onActivateKey } from "../../foundation/shell";
import { Icon } from "../icons";
import { BADGE_KEYS, CURRENCY, PACK_CARDS, SAVE_KEYS, type PackCard } from "./pricing";
import { useBuyText } from "./useBuyText";

interface PackGridProps {
  chosen: number | null;
  onChoose: (card: PackCard) => void;
}

/** The one-time packs; each whole card is a button. */
export function PackGrid({ chosen, onChoose }: PackGridProps) {
  const { tr } = useBuyText();
  const tokens = tr("buytoken.tokens");
  return (
    <div className="pack-grid">
      {PACK_CARDS.map((card) => {
        const selected = chosen === card.tokens;
        const choose = () => onChoose(card);
        const classes = ["pcard", card.popular && "popular", selected && "sel"].filter(Boolean).join(" ");
        return (
          <div
            key={card.tokens}
            className={classes}
            role="button"
            tabIndex={0}
            aria-pressed={selected}
            aria-label={`${card.tokensText} ${tokens}`}
            onClick={choose}
            onKeyDown={onActivateKey(choose)}
          >
            {card.badge && <span className="pbadge">{tr(BADGE_KEYS[card.badge], card.badge)}</span>}
            {selected && (
              <span className="pcheck">
                <Icon name="check" />
              </span>
            )}
            <div className="ptk">
              {card.tokensText} <small>{tokens}</small>
            </div>
            <div className="pprice">
              {card.priceText} <small>{CURRENCY}</small>
            </div>
            <div className="pper">
              {"≈ "}
              {CURRENCY}
              {card.perMillion}
              {" / "}
              {tr("buytoken.per1mTokens")}
            </div>
            {card.save && <div className="psave">{tr(SAVE_KEYS[card.save], card.save)}</div>}
            <span className="pbtn">{selected ? tr("buytoken.selected") : tr("buytoken.select")}</span>
          </div>
        );
      })}
    </div>
  );
}
