// The invite link and the share addresses of each channel. Every value is percent-encoded; the
// mail body breaks its line with CR LF, as mailto addresses require.
import { SITE_URL } from "../../foundation/broker";

export const INVITE_MESSAGE = "I'm using Korvane — join me:";
export const INVITE_SUBJECT = "An invite to try Korvane";

export type ShareChannel = "facebook" | "x" | "whatsapp" | "email" | "copy";

export const inviteLink = (code: string) => `${SITE_URL}/r/${code}`;

const enc = encodeURIComponent;

/** The address that shares the link on a channel; null for "copy", which copies it instead. */
export function shareUrl(channel: ShareChannel, link: string): string | null {
  switch (channel) {
    case "facebook":
      return `https://www.facebook.com/sharer/sharer.php?u=${enc(link)}`;
    case "x":
      return `https://x.com/intent/tweet?text=${enc(INVITE_MESSAGE)}&url=${enc(link)}`;
    case "whatsapp":
      return `https://wa.me/?text=${enc(`${INVITE_MESSAGE} ${link}`)}`;
    case "email":
      return `mailto:?subject=${enc(INVITE_SUBJECT)}&body=${enc(`${INVITE_MESSAGE}\r\n${link}`)}`;
    default:
      return null;
  }
}
