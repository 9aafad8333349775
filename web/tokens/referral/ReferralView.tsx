import type { ReactNode } from "react";
import { openExternalUrl } from "../../foundation/host";
import { useCollection } from "../../foundation/hooks";
import "../tokens.css";
import { Icon, type IconName } from "../icons";
import { copyToClipboard } from "./clipboard";
import { InviteHero } from "./InviteHero";
import { InviteList } from "./InviteList";
import { referralCounts, type ReferralInvite } from "./invites";
import { Leaderboard } from "./Leaderboard";
import { RewardHistory } from "./RewardHistory";
import { inviteLink, shareUrl, type ShareChannel } from "./share";
import { ShareChannels } from "./ShareChannels";
import { TierProgress } from "./TierProgress";
import { HowItWorks, RewardUses, Terms } from "./StaticSections";
import { useReferralCode } from "./useReferralCode";
import { useReferralText } from "./useReferralText";

const NO_INVITES: ReferralInvite[] = [];

function Section({ icon, title, extra, children }: { icon: IconName; title: string; extra?: string; children: ReactNode }) {
  return (
    <section className="rsec">
      <h2 className="sh">
        <Icon name={icon} />
        {title}
        {extra && <span className="ph">{extra}</span>}
      </h2>
      {children}
    </section>
  );
}

/** The local referral programme: code, link, QR code, share buttons and hand-kept invites. */
export function ReferralView() {
  const { tr } = useReferralText();
  const code = useReferralCode();
  const link = code ? inviteLink(code) : null;
  const invites = useCollection<ReferralInvite>("referral.invites", NO_INVITES);

  const share = (channel: ShareChannel) => {
    if (!link) return;
    const url = shareUrl(channel, link);
    if (url) void openExternalUrl(url);
    else void copyToClipboard(link);
  };

  return (
    <div className="view ref-view">
      <div className="refwrap">
        <InviteHero code={code} link={link} onShare={share} />
        <TierProgress invites={invites.items} />
        <Section icon="send" title={tr("referral.channels.title")}>
          <ShareChannels link={link} onShare={share} />
        </Section>
        <Section icon="info" title={tr("referral.how.title")}>
          <HowItWorks />
        </Section>
        <Section icon="people" title={tr("referral.invites.title")}>
          <InviteList invites={invites} />
        </Section>
        <Section icon="clock" title={tr("referral.history.title")}>
          <RewardHistory invites={invites.items} />
        </Section>
        <Section icon="trophy" title={tr("referral.leaderboard.title")} extra={tr("referral.placeholder")}>
          <Leaderboard activated={referralCounts(invites.items).activated} />
        </Section>
        <Section icon="gift" title={tr("referral.redeem.title")}>
          <RewardUses />
        </Section>
        <Section icon="list" title={tr("referral.terms.title")}>
          <Terms />
        </Section>
      </div>
    </div>
  );
}
