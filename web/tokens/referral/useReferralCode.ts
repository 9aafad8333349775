import { useEffect, useState } from "react";
import { getSetting, setSetting } from "../../foundation/storage";
import { makeReferralCode } from "./invites";

/** The stored invite code, made and stored on the first visit; null until it is known. */
export function useReferralCode(): string | null {
  const [code, setCode] = useState<string | null>(null);
  useEffect(() => {
    let alive = true;
    void getSetting<unknown>("referral.code", null).then((stored) => {
      if (!alive) return;
      if (typeof stored === "string" && stored) {
        setCode(stored);
        return;
      }
      const made = makeReferralCode();
      setCode(made);
      void setSetting("referral.code", made);
    });
    return () => {
      alive = false;
    };
  }, []);
  return code;
}
