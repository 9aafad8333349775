import { useEffect, useState } from "react";
import { useI18n } from "../../i18n";
import { useTokens } from "../../tokens";
import { CrossIcon } from "../icons";

export const REWARD_POPUP_MS = 2600;

/** Six sparkles: position in % of the card, size in px, start delay in s. */
export const REWARD_SPARKLES = [
  { x: 8, y: 22, size: 16, delay: 0 },
  { x: 84, y: 14, size: 20, delay: 0.12 },
  { x: 20, y: 78, size: 13, delay: 0.22 },
  { x: 92, y: 66, size: 15, delay: 0.3 },
  { x: 50, y: 6, size: 18, delay: 0.08 },
  { x: 68, y: 88, size: 12, delay: 0.34 },
] as const;

interface Shown {
  amount: number;
  seq: number;
}

/** Celebrates a daily grant for 2.6 s; a new grant replaces the card and replays its entrance. */
export function DailyRewardPopup() {
  const { t } = useI18n();
  const { reward, clearReward } = useTokens();
  const [shown, setShown] = useState<Shown | null>(null);

  useEffect(() => {
    if (!reward) return;
    setShown({ amount: reward.amount, seq: reward.seq });
    clearReward();
  }, [reward, clearReward]);

  useEffect(() => {
    if (!shown) return;
    const timer = setTimeout(() => setShown(null), REWARD_POPUP_MS);
    return () => clearTimeout(timer);
  }, [shown]);

  if (!shown) return null;
  const dismiss = t("reward.dismiss", "Dismiss");
  return (
    <div className="dailyreward">
      <div key={shown.seq} className="dr-card" role="status" aria-live="polite">
        <button type="button" className="dr-close" title={dismiss} aria-label={dismiss} onClick={() => setShown(null)}>
          <CrossIcon />
        </button>
        {REWARD_SPARKLES.map((s, i) => (
          <span
            key={i}
            className="dr-spark"
            aria-hidden="true"
            style={{ left: `${s.x}%`, top: `${s.y}%`, width: s.size, height: s.size, animationDelay: `${s.delay}s` }}
          >
            <svg className="solid" viewBox="0 0 24 24">
              <path d="M12 0l2.6 9.4L24 12l-9.4 2.6L12 24l-2.6-9.4L0 12l9.4-2.6z" />
            </svg>
          </span>
        ))}
        <div className="dr-amount">+{shown.amount.toLocaleString("en-US")}</div>
        <div className="dr-label">{t("reward.dailyFree", "Daily free tokens")}</div>
      </div>
    </div>
  );
}
