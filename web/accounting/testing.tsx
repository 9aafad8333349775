// Test support: the view inside the real language and token providers, on the browser-mode
// storage (local storage under "korvane:").
import { render } from "@testing-library/react";
import { I18nProvider } from "../foundation/i18n";
import { TokenProvider } from "../foundation/tokens";
import { AccountingView } from "./AccountingView";

export function renderView() {
  return render(
    <I18nProvider>
      <TokenProvider>
        <AccountingView />
      </TokenProvider>
    </I18nProvider>,
  );
}

export { sleep, store, stored } from "../foundation/testing/storage";
