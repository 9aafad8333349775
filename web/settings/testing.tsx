// Test support: the view (or one of its parts) inside the providers the app gives it, in
// whichever mode the bridge was in when this module was imported.
import { render } from "@testing-library/react";
import type { ReactNode } from "react";
import { I18nProvider } from "../foundation/i18n";
import { NavProvider } from "../foundation/nav";
import { TokenProvider } from "../foundation/tokens";
import { SettingsView } from "./SettingsView";

export function renderSettings(ui: ReactNode = <SettingsView />) {
  return render(
    <I18nProvider>
      <TokenProvider>
        <NavProvider initial="settings" isModule={(v): v is "settings" => typeof v === "string"}>
          {ui}
        </NavProvider>
      </TokenProvider>
    </I18nProvider>,
  );
}
