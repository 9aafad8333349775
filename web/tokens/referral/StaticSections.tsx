// The fixed explanations of the page: how it works, what reward tokens are for, and the terms.
import { Icon, type IconName } from "../icons";
import { useReferralText } from "./useReferralText";

const STEPS: readonly IconName[] = ["send", "phone", "heart"];

export function HowItWorks() {
  const { tr } = useReferralText();
  return (
    <div className="steps">
      {STEPS.map((icon, index) => (
        <div key={icon} className="step">
          <span className="no">{`0${index + 1}`}</span>
          <span className="ic">
            <Icon name={icon} />
          </span>
          <div className="t">{tr(`referral.how.s${index + 1}.t`)}</div>
          <div className="d">{tr(`referral.how.s${index + 1}.d`)}</div>
        </div>
      ))}
    </div>
  );
}

const USES: readonly IconName[] = ["chat", "megaphone", "receipt"];

export function RewardUses() {
  const { tr } = useReferralText();
  return (
    <div className="redeem">
      {USES.map((icon, index) => (
        <div key={icon} className="rcard">
          <span className="ric">
            <Icon name={icon} />
          </span>
          <div className="rt">{tr(`referral.redeem.c${index + 1}.t`)}</div>
          <div className="rd">{tr(`referral.redeem.c${index + 1}.d`)}</div>
        </div>
      ))}
    </div>
  );
}

const TERM_ICONS: readonly IconName[] = ["check", "clock", "shield", "question", "calendar", "sun"];

export function Terms() {
  const { tr } = useReferralText();
  return (
    <ul className="terms2">
      {TERM_ICONS.map((icon, index) => {
        const key = `referral.terms.i${index + 1}`;
        // The last item is one sentence without a bold phrase.
        const phrased = index < 5;
        return (
          <li key={icon}>
            <Icon name={icon} />
            <span>
              <b>{tr(`${key}.label`)}</b> {tr(`${key}.a`)}
              {phrased && (
                <>
                  <b>{tr(`${key}.b`)}</b>
                  {index === 4 && <span className="ph">{tr("referral.placeholder")}</span>}
                  {tr(`${key}.c`)}
                </>
              )}
            </span>
          </li>
        );
      })}
    </ul>
  );
}
