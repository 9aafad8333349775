import { useI18n } from "../i18n";
import { ThemeButton } from "./ThemeButton";
import { TokenChips } from "./TokenChips";
import { startWindowDrag, windowAction } from "./window-controls";

interface TitleBarProps {
  moduleName: string;
  balance: number;
  claimed: boolean;
  onClaim: () => void;
  onBuy: () => void;
}

// The window controls' tooltips stay English in both languages.
const DOTS = [
  { className: "d-close", title: "Close", glyph: "×", action: "close" },
  { className: "d-min", title: "Minimize", glyph: "–", action: "min" },
  { className: "d-max", title: "Zoom", glyph: "+", action: "max" },
] as const;

export function TitleBar({ moduleName, balance, claimed, onClaim, onBuy }: TitleBarProps) {
  const { t } = useI18n();
  const help = t("tour.help", "Take a tour");
  return (
    <header className="bar" data-drag-region="" onMouseDown={startWindowDrag}>
      <div className="dots">
        {DOTS.map((dot) => (
          <button
            key={dot.action}
            type="button"
            className={dot.className}
            title={dot.title}
            aria-label={dot.title}
            onClick={() => void windowAction(dot.action)}
          >
            {dot.glyph}
          </button>
        ))}
      </div>
      <div className="name">KVN - Korvane · {moduleName}</div>
      <div className="spacer" />
      <button
        type="button"
        className="helpbtn"
        title={help}
        aria-label={help}
        onClick={() => window.dispatchEvent(new Event("korvane:start-tour"))}
      >
        ?
      </button>
      <ThemeButton />
      <TokenChips balance={balance} claimed={claimed} onClaim={onClaim} onBuy={onBuy} />
    </header>
  );
}
