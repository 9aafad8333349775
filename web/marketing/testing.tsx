// Test support: the view inside the real language and token providers, on the browser-mode
// storage (local storage under "korvane:").
import { configure, render, screen } from "@testing-library/react";
import { I18nProvider } from "../foundation/i18n";
import { TokenProvider } from "../foundation/tokens";
import { MarketingView } from "./MarketingView";

// Whole-view tests wait on storage reads, timers and the stand-in broker; leave room on a busy machine.
configure({ asyncUtilTimeout: 5000 });

export function renderView() {
  return render(
    <I18nProvider>
      <TokenProvider>
        <MarketingView />
      </TokenProvider>
    </I18nProvider>,
  );
}

/** Renders the view and waits until the history has loaded. */
export async function openView() {
  const view = renderView();
  await screen.findByText("Peach Orange Cold Brew");
  return view;
}

export { sleep, store, stored } from "../foundation/testing/storage";

export const historyTitles = () => [...document.querySelectorAll(".histitem .histtext b")].map((el) => el.textContent);
export const resultText = () => document.querySelector(".restext")?.textContent ?? null;
