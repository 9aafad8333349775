import { onActivateKey } from "../../foundation/shell";
import { Icon } from "../icons";
import { useCopyFeedback } from "./clipboard";
import type { ShareChannel } from "./share";
import { useReferralText } from "./useReferralText";

interface InviteHeroProps {
  code: string | null;
  link: string | null;
  onShare: (channel: ShareChannel) => void;
}

const Placeholder = ({ text }: { text: string }) => <span className="ph">{text}</span>;

/** The hero, the invite link with its copy button, the code chip and the quick share icons. */
export function InviteHero({ code, link, onShare }: InviteHeroProps) {
  const { tr } = useReferralText();
  const linkCopy = useCopyFeedback();
  const codeCopy = useCopyFeedback();
  const copyCode = () => {
    if (code) void codeCopy.copy(code);
  };
  const ph = <Placeholder text={tr("referral.placeholder")} />;
  return (
    <>
      <div className="rhero">
        <span className="badge">
          <Icon name="star" />
          {tr("referral.badge")}
        </span>
        <h1>{tr("referral.hero.title")}</h1>
        <p>
          {tr("referral.hero.desc1")}
          <b>+2,000 tokens</b> {ph}
          {tr("referral.hero.desc2")}
          <b>+1,000 tokens</b> {ph}.
        </p>
      </div>
      <div className="rbox">
        <div className="lbl">{tr("referral.link.label")}</div>
        <div className="rlink">
          <Icon name="link" />
          <span className="url">{link ?? tr("referral.link.creating")}</span>
          <button
            type="button"
            className={linkCopy.shown ? "rbtn primary done" : "rbtn primary"}
            disabled={!link}
            onClick={() => link && void linkCopy.copy(link)}
          >
            <Icon name={linkCopy.shown ? "check" : "copy"} />
            {linkCopy.shown ? tr("referral.copied") : tr("referral.copy")}
          </button>
        </div>
        <div className="rmeta">
          <div
            className="rcode"
            role="button"
            tabIndex={0}
            title="Click to copy code"
            aria-label={tr("referral.code.copyAria", "Copy referral code")}
            onClick={copyCode}
            onKeyDown={onActivateKey(copyCode)}
          >
            <span>{codeCopy.shown ? tr("referral.code.copied") : tr("referral.code.label")}</span>
            <b>{code ? code.replace(/^KVN-/, "") : "…"}</b>
          </div>
          <div className="rshare">
            <span className="shlbl">{tr("referral.shareVia")}</span>
            <button type="button" className="sh" title="Email" aria-label={tr("referral.share.email", "Share via Email")} onClick={() => onShare("email")}>
              <Icon name="envelope" />
            </button>
            <button type="button" className="sh" title={tr("referral.copyLink")} aria-label={tr("referral.copyLink")} onClick={() => onShare("copy")}>
              <Icon name="copy" />
            </button>
          </div>
        </div>
      </div>
    </>
  );
}
