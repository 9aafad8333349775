import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { claimDailyTokens, getSessionToken, readTokenBalance } from "../broker";
import { getSetting } from "../storage";

export interface DailyReward {
  /** Tokens granted. */
  amount: number;
  /** Grows by one with each grant, so the pop-up can tell one grant from the next. */
  seq: number;
}

export interface TokenContextValue {
  balance: number;
  claimedToday: boolean;
  loading: boolean;
  offline: boolean;
  /** The last daily grant not yet shown. */
  reward: DailyReward | null;
  claimDaily: () => Promise<void>;
  spend: (tokens: number) => void;
  refresh: () => Promise<void>;
  clearReward: () => void;
}

const SPEND_REFRESH_MS = 1500;
const RETRY_MS = 2500;
const MAX_RETRIES = 6;
const AUTO_DAILY_WAIT_MS = 800;
const DEFAULT_LOW_THRESHOLD = 50000;

const TokenContext = createContext<TokenContextValue | null>(null);

const isNumber = (value: unknown): value is number => typeof value === "number";
const is2xx = (status: number) => status >= 200 && status < 300;

/** Keeps the token balance, claims the daily tokens and warns once when the balance runs low. */
export function TokenProvider({ children }: { children: ReactNode }) {
  const [balance, setBalanceState] = useState(0);
  const [claimedToday, setClaimedTodayState] = useState(false);
  const [loading, setLoading] = useState(true);
  const [offline, setOffline] = useState(false);
  const [reward, setReward] = useState<DailyReward | null>(null);

  // Mirrors outside the render cycle, for the claim's arithmetic and its guard.
  const balanceRef = useRef(0);
  const claimedRef = useRef(false);
  const rewardSeq = useRef(0);
  const lowNoticeShown = useRef(false);
  const spendTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const autoClaimRan = useRef(false);
  const retries = useRef(0);
  const mounted = useRef(false);

  const setBalance = useCallback((n: number) => {
    balanceRef.current = n;
    setBalanceState(n);
  }, []);
  const setClaimedToday = useCallback((claimed: boolean) => {
    claimedRef.current = claimed;
    setClaimedTodayState(claimed);
  }, []);

  const refresh = useCallback(async () => {
    setLoading(true);
    const signedOut = () => {
      setBalance(0);
      setClaimedToday(false);
      setOffline(false);
    };
    try {
      const token = await getSessionToken();
      if (!token) return signedOut();
      const reply = await readTokenBalance(token);
      if (reply.status === 401) return signedOut();
      if (!is2xx(reply.status)) return setOffline(true);
      const body = reply.body as { balance?: unknown; canClaimDaily?: unknown } | null;
      setBalance(isNumber(body?.balance) ? body.balance : 0);
      setClaimedToday(body?.canClaimDaily === false);
      setOffline(false);
    } catch {
      setOffline(true);
    } finally {
      setLoading(false);
    }
  }, [setBalance, setClaimedToday]);

  const claimDaily = useCallback(async () => {
    if (claimedRef.current) return;
    const token = await getSessionToken();
    if (!token) {
      window.dispatchEvent(new Event("korvane:signin"));
      return;
    }
    setLoading(true);
    try {
      const reply = await claimDailyTokens(token);
      if (reply.status === 409) {
        setClaimedToday(true);
        setOffline(false);
        return;
      }
      if (!is2xx(reply.status)) return setOffline(true);
      const body = reply.body as { granted?: unknown; balance?: unknown; wallet?: { balance?: unknown } } | null;
      const previous = balanceRef.current;
      const granted = isNumber(body?.granted) ? body.granted : 0;
      const next = isNumber(body?.wallet?.balance)
        ? body.wallet.balance
        : isNumber(body?.balance)
          ? body.balance
          : previous + granted;
      const amount = granted > 0 ? granted : Math.max(0, next - previous);
      setBalance(next);
      setClaimedToday(true);
      setOffline(false);
      if (amount > 0) setReward({ amount, seq: ++rewardSeq.current });
    } catch {
      setOffline(true);
    } finally {
      setLoading(false);
    }
  }, [setBalance, setClaimedToday]);

  const spend = useCallback(
    (tokens: number) => {
      if (typeof tokens !== "number" || !Number.isFinite(tokens) || tokens <= 0) return;
      setBalance(Math.max(0, balanceRef.current - Math.round(tokens)));
      // A run of answers costs one balance read, shortly after the last.
      clearTimeout(spendTimer.current);
      spendTimer.current = setTimeout(() => void refresh(), SPEND_REFRESH_MS);
    },
    [setBalance, refresh],
  );

  const clearReward = useCallback(() => setReward(null), []);

  // Start: one balance read; then follow the broker's balance events and sign-in changes.
  useEffect(() => {
    mounted.current = true;
    void refresh();
    const onBalance = (event: Event) => {
      const next = (event as CustomEvent<{ balance?: unknown } | null>).detail?.balance;
      if (!isNumber(next)) return;
      setBalance(next);
      setOffline(false);
    };
    const onSetting = (event: Event) => {
      if ((event as CustomEvent<{ key?: unknown } | null>).detail?.key === "auth.jwt") void refresh();
    };
    window.addEventListener("korvane:balance", onBalance);
    window.addEventListener("korvane:setting", onSetting);
    return () => {
      mounted.current = false;
      clearTimeout(spendTimer.current);
      window.removeEventListener("korvane:balance", onBalance);
      window.removeEventListener("korvane:setting", onSetting);
    };
  }, [refresh, setBalance]);

  // The automatic daily claim, once: it goes ahead unless `token.autoDaily` answers otherwise
  // within 800 ms.
  useEffect(() => {
    if (autoClaimRan.current || loading || offline || claimedToday) return;
    autoClaimRan.current = true;
    const setting = getSetting<unknown>("token.autoDaily", true).catch(() => true);
    const timeout = new Promise<boolean>((resolve) => setTimeout(() => resolve(true), AUTO_DAILY_WAIT_MS));
    void Promise.race([setting, timeout]).then((winner) => {
      if (winner === true && mounted.current) void claimDaily();
    });
  }, [loading, offline, claimedToday, claimDaily]);

  // One automatic retry each time the broker becomes unreachable, at most six in the page's life.
  useEffect(() => {
    if (!offline || retries.current >= MAX_RETRIES) return;
    const timer = setTimeout(() => {
      retries.current += 1;
      void refresh();
    }, RETRY_MS);
    return () => clearTimeout(timer);
  }, [offline, refresh]);

  // The low-balance notice: once per fall to or below the threshold.
  useEffect(() => {
    if (loading || offline) return;
    void (async () => {
      const topUp = await getSetting<unknown>("buytoken.autoTopup", { threshold: DEFAULT_LOW_THRESHOLD }).catch(
        () => null,
      );
      const threshold = (topUp as { threshold?: unknown } | null)?.threshold;
      if (balance > (isNumber(threshold) ? threshold : DEFAULT_LOW_THRESHOLD)) {
        lowNoticeShown.current = false;
        return;
      }
      if (lowNoticeShown.current) return;
      lowNoticeShown.current = true;
      const { notify } = await import("../notify");
      await notify(
        "lowToken",
        "Low token balance",
        `You have ${balance.toLocaleString("en-US")} tokens left. Top up to keep using AI.`,
      );
    })();
  }, [balance, loading, offline]);

  const value = useMemo<TokenContextValue>(
    () => ({ balance, claimedToday, loading, offline, reward, claimDaily, spend, refresh, clearReward }),
    [balance, claimedToday, loading, offline, reward, claimDaily, spend, refresh, clearReward],
  );
  return <TokenContext.Provider value={value}>{children}</TokenContext.Provider>;
}

export function useTokens(): TokenContextValue {
  const value = useContext(TokenContext);
  if (!value) throw new Error("useTokens must be used within a TokenProvider");
  return value;
}
