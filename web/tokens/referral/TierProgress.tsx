import { formatCount, referralCounts, tierBonus, tierProgress, TIER_MILESTONES, TOP_TIER, type ReferralInvite } from "./invites";
import { useReferralText } from "./useReferralText";

const NODES = [0, ...TIER_MILESTONES];

/** The three counts and the tier bar. */
export function TierProgress({ invites }: { invites: readonly ReferralInvite[] }) {
  const { tr } = useReferralText();
  const { invited, activated, rewardTokens } = referralCounts(invites);
  const { next, remaining, fillPct } = tierProgress(activated);
  const tokens = tr("referral.tokensUnit");
  return (
    <>
      <div className="rstats">
        <div className="rstat">
          <div className="k">{tr("referral.stat.invited")}</div>
          <div className="v">{formatCount(invited)}</div>
        </div>
        <div className="rstat">
          <div className="k">{tr("referral.stat.activated")}</div>
          <div className="v">{formatCount(activated)}</div>
        </div>
        <div className="rstat">
          <div className="k">{tr("referral.stat.rewardTokens")}</div>
          <div className="v gold">{formatCount(rewardTokens)}</div>
        </div>
      </div>
      <div className="tierbar">
        <div className="tierlbl">{tr("referral.tier.milestones")}</div>
        <div className="tiertop">
          <span className="cur">
            <b>{activated}</b> {tr("referral.tier.activatedSoFar")}
          </span>
          {next === null ? (
            <span className="nxt">
              <b>{tr("referral.tier.topReached")}</b>
            </span>
          ) : (
            <span className="nxt">
              <b>{remaining}</b> {tr("referral.tier.moreToReach")} {tr("referral.tier.invite")} <b>{next}</b>
              {tr("referral.tier.tierSuffix")}
            </span>
          )}
        </div>
        <div className="track">
          <div className="fill" style={{ width: `${fillPct}%` }} />
          {NODES.map((n) => (
            <span key={n} className={activated >= n ? "node hit" : "node"} style={{ left: `${(n / TOP_TIER) * 100}%` }} />
          ))}
        </div>
        <div className="caps">
          {NODES.map((n) => (
            <div key={n} className="cap" style={{ left: `${(n / TOP_TIER) * 100}%` }}>
              {n === 0 ? (
                <>
                  <span className="mv">0</span>
                  <span className="mr">{tr("referral.milestone.start")}</span>
                </>
              ) : (
                <>
                  <span className="mv">
                    {tr("referral.tier.invite")} {n}
                  </span>
                  <span className="mr">{`+${formatCount(tierBonus(n))} ${tokens}`}</span>
                </>
              )}
            </div>
          ))}
        </div>
      </div>
    </>
  );
}
