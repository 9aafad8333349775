import { describe, expect, it } from "vitest";
import { inviteLink, shareUrl, type ShareChannel } from "./share";

const link = "https://korvane.app/r/KVN-AB2C9Z";

describe("share links", () => {
  it("builds the invite link on the site address", () => {
    expect(inviteLink("KVN-AB2C9Z")).toBe(link);
  });

  it.each<[ShareChannel, string | null]>([
    ["facebook", "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fkorvane.app%2Fr%2FKVN-AB2C9Z"],
    ["x", "https://x.com/intent/tweet?text=I'm%20using%20Korvane%20%E2%80%94%20join%20me%3A&url=https%3A%2F%2Fkorvane.app%2Fr%2FKVN-AB2C9Z"],
    ["whatsapp", "https://wa.me/?text=I'm%20using%20Korvane%20%E2%80%94%20join%20me%3A%20https%3A%2F%2Fkorvane.app%2Fr%2FKVN-AB2C9Z"],
    [
      "email",
      "mailto:?subject=An%20invite%20to%20try%20Korvane&body=I'm%20using%20Korvane%20%E2%80%94%20join%20me%3A%0D%0Ahttps%3A%2F%2Fkorvane.app%2Fr%2FKVN-AB2C9Z",
    ],
    ["copy", null],
  ])("%s", (channel, expected) => {
    expect(shareUrl(channel, link)).toBe(expected);
  });

  it("encodes every value so a link cannot add query keys", () => {
    const url = new URL(shareUrl("x", "https://x.test/r/A&text=evil#frag")!);
    expect([...url.searchParams.keys()]).toEqual(["text", "url"]);
    expect(url.searchParams.get("url")).toBe("https://x.test/r/A&text=evil#frag");
    const mail = new URL(shareUrl("email", link)!);
    expect(mail.searchParams.get("body")).toBe(`I'm using Korvane — join me:\r\n${link}`);
  });
});
