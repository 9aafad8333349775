// Test support: a view inside the real language, token and navigation providers, on the
// browser-mode storage (local storage under "korvane:").
import { configure, render } from "@testing-library/react";
import type { ComponentType } from "react";
import { I18nProvider } from "../foundation/i18n";
import { NavProvider, type ModuleId } from "../foundation/nav";
import { TokenProvider } from "../foundation/tokens";

configure({ asyncUtilTimeout: 5000 });

const anyModule = (value: unknown): value is ModuleId => typeof value === "string";

export function renderView(View: ComponentType) {
  return render(
    <I18nProvider>
      <TokenProvider>
        <NavProvider isModule={anyModule}>
          <View />
        </NavProvider>
      </TokenProvider>
    </I18nProvider>,
  );
}

export { store, stored } from "../foundation/testing/storage";
