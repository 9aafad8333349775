import { onActivateKey } from "../../foundation/shell";
import { Icon, type IconName } from "../icons";
import { QrCode } from "./QrCode";
import type { ShareChannel } from "./share";
import { useReferralText } from "./useReferralText";

// Channel names are brand names and stay English in both languages.
const TILES: readonly { channel: ShareChannel; css: string; icon: IconName; name: string; labelKey: string; label: string }[] = [
  { channel: "facebook", css: "fb", icon: "facebook", name: " Facebook", labelKey: "referral.share.facebook", label: "Share on Facebook" },
  { channel: "x", css: "x", icon: "x", name: " X (Twitter)", labelKey: "referral.share.x", label: "Share on X (Twitter)" },
  { channel: "whatsapp", css: "wa", icon: "whatsapp", name: " WhatsApp", labelKey: "referral.share.whatsapp", label: "Share on WhatsApp" },
  { channel: "email", css: "em", icon: "envelope", name: " Email", labelKey: "referral.share.email", label: "Share via Email" },
  { channel: "copy", css: "cp", icon: "copy", name: "", labelKey: "referral.copyLink", label: "Copy link" },
];

export function ShareChannels({ link, onShare }: { link: string | null; onShare: (channel: ShareChannel) => void }) {
  const { tr } = useReferralText();
  return (
    <div className="sharegrid">
      <QrCode link={link} />
      <div className="chans">
        {TILES.map((tile) => {
          const label = tr(tile.labelKey, tile.label);
          const share = () => onShare(tile.channel);
          return (
            <div key={tile.channel} className="chan" role="button" tabIndex={0} aria-label={label} onClick={share} onKeyDown={onActivateKey(share)}>
              <span className={`ci ${tile.css}`}>
                <Icon name={tile.icon} />
              </span>
              {tile.name || label}
            </div>
          );
        })}
      </div>
    </div>
  );
}
