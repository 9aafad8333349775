import { Icon } from "../icons";
import { useReferralText } from "./useReferralText";

// Sample rows: a real ranking would need a referral server, which this system does not have.
const SAMPLE_ROWS: readonly { rank: "g1" | "g2" | "g3" | "4"; initials: string; name: string; count: number }[] = [
  { rank: "g1", initials: "GH", name: "Gia Hân", count: 41 },
  { rank: "g2", initials: "TV", name: "Tường Vi", count: 33 },
  { rank: "g3", initials: "PH", name: "Phúc Hậu", count: 27 },
  { rank: "4", initials: "MC", name: "Mai Chi", count: 15 },
];

export function Leaderboard({ activated }: { activated: number }) {
  const { tr } = useReferralText();
  const friends = tr("referral.friendsUnit");
  return (
    <>
      <p className="rnote">{tr("referral.leaderboard.note")}</p>
      <div className="board sample">
        {SAMPLE_ROWS.map((row) => (
          <div key={row.initials} className="brow">
            <span className={`rk ${row.rank}`}>{row.rank === "4" ? "4" : <Icon name="trophy" />}</span>
            <span className="bn">
              <span className="av">{row.initials}</span>
              <span className="bnm">{row.name}</span>
            </span>
            <span className="bc">
              {row.count} {friends}
            </span>
          </div>
        ))}
        <div className="brow me">
          <span className="rk" title={tr("referral.leaderboard.rankTitle")}>
            —
          </span>
          <span className="bn">
            <span className="av">VL</span>
            <span className="bnm">Việt Lâm</span>
            <span className="tagme">{tr("referral.leaderboard.you")}</span>
          </span>
          <span className="bc">
            {activated} {friends}
          </span>
        </div>
      </div>
    </>
  );
}
