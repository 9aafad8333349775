// Test support: a view inside the real language and token providers, on the browser-mode storage,
// talking to the stand-in broker on 127.0.0.1.
import { configure, render } from "@testing-library/react";
import type { ReactNode } from "react";
import { vi } from "vitest";
import { I18nProvider } from "../../foundation/i18n";
import { useStandInBroker as useFoundationStandInBroker } from "../../foundation/testing/standInBroker";
import { TokenProvider } from "../../foundation/tokens";

export function renderWithProviders(ui: ReactNode) {
  return render(
    <I18nProvider>
      <TokenProvider>{ui}</TokenProvider>
    </I18nProvider>,
  );
}

export { sleep, store, stored } from "../../foundation/testing/storage";


/**
 * The stand-in broker for the calling test file (see the foundation's useStandInBroker), with
 * time enough for a view's first render in a loaded full run. Call `signIn` to have a session.
 */
export function useStandInBroker() {
  vi.setConfig({ testTimeout: 20_000 });
  configure({ asyncUtilTimeout: 5_000 });
  return useFoundationStandInBroker();
}
