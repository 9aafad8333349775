import { Suspense, useDeferredValue, useEffect } from "react";
import { useI18n } from "../i18n";
import { useNav, type ModuleEntry } from "../nav";
import { useTokens } from "../tokens";
import { LockBanner } from "./LockBanner";
import { DailyRewardPopup } from "./overlays/DailyRewardPopup";
import { ProductTour } from "./overlays/ProductTour";
import { SignInModal } from "./overlays/SignInModal";
import { ToastHost } from "./overlays/ToastHost";
import { Rail } from "./Rail";
import { StatusBar } from "./StatusBar";
import { applyTheme } from "./theme";
import { TitleBar } from "./TitleBar";

/** Follows the theme and reduce-motion settings on the document's root element. */
function useThemeApplier(): void {
  useEffect(() => {
    const apply = () => void applyTheme();
    apply();
    window.addEventListener("korvane:setting", apply);
    return () => window.removeEventListener("korvane:setting", apply);
  }, []);
}

/** The window's frame around the active module's view; `modules` is the registry, in rail order. */
export function AppShell({ modules }: { modules: readonly ModuleEntry[] }) {
  const { t } = useI18n();
  const { active, started, navigate } = useNav();
  const { balance, claimedToday, claimDaily } = useTokens();
  useThemeApplier();

  const entry = modules.find((m) => m.id === active);
  const moduleName = entry ? t(`nav.${entry.id}`, entry.label) : "";
  // The view follows as a deferred value: while the next view's code loads, the current one (or,
  // at start, the empty frame) stays on screen instead of a fallback, which React would keep up
  // for at least 300 ms once shown.
  const shown = useDeferredValue(started ? active : null, null);
  const View = modules.find((m) => m.id === shown)?.Comp;

  return (
    <div className="win">
      <TitleBar
        moduleName={moduleName}
        balance={balance}
        claimed={claimedToday}
        onClaim={() => void claimDaily()}
        onBuy={() => navigate("buy-token")}
      />
      <div className="body">
        <Rail modules={modules} active={active} onSelect={navigate} />
        <Suspense fallback={<div className="view" />}>{View ? <View key={shown} /> : <div className="view" />}</Suspense>
      </div>
      <LockBanner onUnlock={() => navigate("settings")} />
      <StatusBar moduleName={moduleName} />
      <DailyRewardPopup />
      <ProductTour />
      <ToastHost />
      <SignInModal />
    </div>
  );
}
