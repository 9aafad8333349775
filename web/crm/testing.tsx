// Test support: the view inside the real language and token providers, on the browser-mode
// storage (local storage under "korvane:").
import { configure, render, screen } from "@testing-library/react";
import { I18nProvider } from "../foundation/i18n";
import { TokenProvider } from "../foundation/tokens";
import { CrmView } from "./CrmView";

// Whole-view tests wait on storage reads, timers and the stand-in broker; leave room on a busy machine.
configure({ asyncUtilTimeout: 5000 });

export function renderView() {
  return render(
    <I18nProvider>
      <TokenProvider>
        <CrmView />
      </TokenProvider>
    </I18nProvider>,
  );
}

/** Renders the view and waits until a contact is selected. */
export async function openView() {
  const view = renderView();
  await screen.findByRole("heading", { level: 2 });
  return view;
}

export { sleep, store, stored } from "../foundation/testing/storage";

/** The names of the list rows or board cards, in screen order. */
export const shownNames = () => [...document.querySelectorAll(".crm-listbody .crm-rowname")].map((el) => el.textContent);
