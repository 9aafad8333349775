// The account dialog: connection details and the mailbox password of one account.
import { isDesktop } from "../foundation/host";
import { Icon } from "./icons";
import { MAIL_PROVIDERS } from "./sampleData";
import type { AccountSetup } from "./useAccountSetup";
import type { EmailTr } from "./useEmailText";

export function AccountDialog({ tr, setup }: { tr: EmailTr; setup: AccountSetup }) {
  const { form, setField } = setup;
  const presetLabel = MAIL_PROVIDERS[form.provider].label;
  return (
    <div
      className="setupwrap"
      onClick={(e) => {
        if (e.target === e.currentTarget) setup.closeAccountSetup();
      }}
    >
      <div className="setup" role="dialog" aria-modal="true" aria-labelledby="email-setup-title">
        <div className="setuphead">
          <Icon name="mail" />
          <h3 id="email-setup-title">
            {setup.editing ? tr("email.setup.editTitle", "Edit email account") : tr("email.setup.addTitle", "Add & set up email account")}
          </h3>
          <button type="button" className="x" aria-label={tr("common.close", "Close")} onClick={setup.closeAccountSetup}>
            <Icon name="close" />
          </button>
        </div>
        <div className="setupbody">
          <label>
            {tr("email.setup.displayName", "Display name")}
            <input value={form.name} placeholder={tr("email.setup.displayNamePlaceholder", "e.g. Work — Tam Phat")} onChange={(e) => setField("name", e.target.value)} />
          </label>
          <label>
            {tr("email.setup.email", "Email")}
            <input type="email" value={form.email} placeholder="name@company.example" onChange={(e) => setField("email", e.target.value)} />
          </label>
          <div className="setupfield">
            <span>{tr("email.setup.provider", "Provider")}</span>
            <div className="provs">
              {setup.providers.map((p) => (
                <button key={p} type="button" className={p === form.provider ? "on" : ""} aria-pressed={p === form.provider} onClick={() => setup.chooseProvider(p)}>
                  {MAIL_PROVIDERS[p].label}
                </button>
              ))}
            </div>
          </div>
          <p className="setuphint">
            {form.provider === "custom"
              ? tr("email.setup.hintCustom", "Custom — enter your mail server hosts and ports manually.")
              : tr("email.setup.hintPreset", "{provider} preset filled the IMAP/SMTP servers — adjust if needed.", { provider: presetLabel })}
          </p>
          <HostRow tr={tr} kind="imap" label={tr("email.setup.imapHost", "IMAP host")} host={form.imapHost} port={form.imapPort} portHint="993" setField={setField} />
          <HostRow tr={tr} kind="smtp" label={tr("email.setup.smtpHost", "SMTP host")} host={form.smtpHost} port={form.smtpPort} portHint="465" setField={setField} />
          <label>
            {tr("email.setup.username", "Username")}
            <input value={form.username} placeholder={tr("email.setup.usernamePlaceholder", "Usually your full email address")} onChange={(e) => setField("username", e.target.value)} />
          </label>
          <label>
            {tr("email.setup.password", "Password")}
            <input
              type="password"
              autoComplete="new-password"
              value={form.password}
              placeholder={tr("email.setup.passwordPlaceholder", "Mailbox / app password")}
              onChange={(e) => setField("password", e.target.value)}
            />
          </label>
          <div className="setupnote">
            <Icon name="lock" />
            <span>
              {isDesktop()
                ? tr(
                    "email.setup.note",
                    "Password is stored securely in your device's keychain (macOS Keychain / Windows Credential Manager), kept separate from the account list, and never uploaded.",
                  )
                : tr(
                    "email.setup.noteBrowser",
                    "In the browser the password is kept only until this page is closed — it is not written to local storage or backups, and never uploaded.",
                  )}
            </span>
          </div>
          <p className="setupstate">
            <span className="amberdot" />
            {tr("email.acct.notConnected", "Not connected — mail sync pending")}
          </p>
          {setup.error && (
            <p className="setuperr" role="alert">
              {setup.error}
            </p>
          )}
          {setup.testLine && <p className="setuptest">{setup.testLine}</p>}
        </div>
        <div className="setupfoot">
          <button type="button" onClick={setup.testConnection}>
            {tr("email.setup.testConn", "Test connection")}
          </button>
          <span className="grow" />
          <button type="button" onClick={setup.closeAccountSetup}>
            {tr("email.action.cancel", "Cancel")}
          </button>
          <button type="button" className="pri" disabled={setup.saving} onClick={() => void setup.saveAccount()}>
            {setup.editing ? tr("email.setup.saveChanges", "Save changes") : tr("email.setup.addAccount", "Add account")}
          </button>
        </div>
      </div>
    </div>
  );
}

interface HostRowProps {
  tr: EmailTr;
  kind: "imap" | "smtp";
  label: string;
  host: string;
  port: string;
  portHint: string;
  setField: AccountSetup["setField"];
}

function HostRow({ tr, kind, label, host, port, portHint, setField }: HostRowProps) {
  return (
    <div className="hostrow">
      <label>
        {label}
        <input value={host} placeholder={`${kind}.company.example`} onChange={(e) => setField(`${kind}Host`, e.target.value)} />
      </label>
      <label className="port">
        {tr("email.setup.port", "Port")}
        <input aria-label={`${kind.toUpperCase()} port`} inputMode="numeric" value={port} placeholder={portHint} onChange={(e) => setField(`${kind}Port`, e.target.value)} />
      </label>
    </div>
  );
}
