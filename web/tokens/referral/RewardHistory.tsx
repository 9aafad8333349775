import { Icon } from "../icons";
import { formatCount, formatRewardTime, INVITE_STATUS, rewardHistory, type ReferralInvite } from "./invites";
import { useReferralText } from "./useReferralText";

export function RewardHistory({ invites }: { invites: readonly ReferralInvite[] }) {
  const { tr } = useReferralText();
  const rows = rewardHistory(invites);
  if (rows.length === 0) return <div className="rempty">{tr("referral.history.empty")}</div>;
  return (
    <div className="hist">
      {rows.map((row) => (
        <div key={row.key} className="hitem">
          <span className={row.kind === "tier" ? "hic bonus" : "hic"}>
            <Icon name={row.kind === "tier" ? "star" : "people"} />
          </span>
          <div className="hmain">
            <div className="ht">
              {row.kind === "friend" ? (
                <>
                  {tr("referral.history.from")} <b>{row.name}</b>
                  {" — "}
                  {tr(`referral.status.${row.status}`, INVITE_STATUS[row.status]?.label).toLowerCase()}
                </>
              ) : (
                <>
                  <b>
                    {tr("referral.tier.invite")} {row.tier} {tr("referral.history.tierReward")}
                  </b>
                  {" — "}
                  {tr("referral.history.tierMilestone")}
                </>
              )}
            </div>
            <div className="hs">{formatRewardTime(row.at)}</div>
          </div>
          <span className="hamt">+{formatCount(row.amount)}</span>
        </div>
      ))}
    </div>
  );
}
