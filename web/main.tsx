import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { I18nProvider } from "./foundation/i18n";
import { NavProvider } from "./foundation/nav";
import { AppShell } from "./foundation/shell";
import { TokenProvider } from "./foundation/tokens";
import { isModuleId, MODULES } from "./modules";
import "./styles/index.css";

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <I18nProvider>
      <TokenProvider>
        <NavProvider initial="files" isModule={isModuleId}>
          <AppShell modules={MODULES} />
        </NavProvider>
      </TokenProvider>
    </I18nProvider>
  </StrictMode>,
);
