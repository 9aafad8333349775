// The profile: the broker account's display name when signed in, else a local name and e-mail.
import { useEffect, useRef, useState } from "react";
import { getSignedInUser, refreshAccount, updateAccount } from "../../foundation/broker";
import { getSetting, setSetting } from "../../foundation/storage";
import { logActivity } from "../activity";
import { Note, Pill, Row } from "../layout";
import { useNote } from "../useNote";
import { useSettingsText } from "../useSettingsText";
import { isConnected } from "./SignInCard";

interface LocalProfile {
  name?: string;
  email?: string;
}

const text = (value: unknown) => (typeof value === "string" ? value : "");

export function ProfileCard() {
  const tr = useSettingsText();
  const [connected, setConnected] = useState(false);
  const [name, setName] = useState("");
  const [email, setEmail] = useState("");
  const { note, show } = useNote();
  // Set while our own account refresh runs: the auth.user events it raises reload the row from
  // the stored user instead of refreshing the account again, which would never end.
  const refreshing = useRef(false);

  useEffect(() => {
    let alive = true;
    let latest = 0;
    const load = async (refresh: boolean) => {
      const run = ++latest;
      const stored = await getSignedInUser();
      if (isConnected(stored)) {
        let user = stored;
        if (refresh) {
          refreshing.current = true;
          try {
            user = (await refreshAccount()) ?? stored;
          } finally {
            refreshing.current = false;
          }
        }
        if (!alive || run !== latest) return;
        setConnected(true);
        setEmail(text(user.email));
        setName(text(user.displayName) || text(user.name));
      } else {
        const profile = await getSetting<LocalProfile | null>("profile", { name: "", email: "" });
        if (!alive || run !== latest) return;
        setConnected(false);
        setName(text(profile?.name));
        setEmail(text(profile?.email));
      }
    };
    const onSetting = (event: Event) => {
      const key = (event as CustomEvent<{ key?: string }>).detail?.key;
      if (key === "auth.jwt" || key === "auth.user") void load(!refreshing.current);
    };
    void load(true);
    window.addEventListener("korvane:setting", onSetting);
    return () => {
      alive = false;
      window.removeEventListener("korvane:setting", onSetting);
    };
  }, []);

  const save = async () => {
    if (connected) {
      refreshing.current = true;
      let ok: boolean;
      try {
        ok = await updateAccount({ displayName: name.trim() });
      } finally {
        refreshing.current = false;
      }
      if (ok) show(tr("settings.profile.savedAccount"), "ok", 2500);
      else show(tr("settings.profile.saveFailed"), "err", 2500);
      return;
    }
    await setSetting("profile", { name: name.trim(), email: email.trim() });
    void logActivity("Updated local profile");
    show(tr("settings.profile.saved"), "ok", 2500);
  };

  return (
    <Row
      title={
        connected ? (
          <>
            {tr("settings.profile.titleAcct")} <Pill kind="ok">{tr("settings.profile.connected")}</Pill>
          </>
        ) : (
          <>
            {tr("settings.profile.title")} <Pill kind="warn">{tr("settings.profile.noAccount")}</Pill>
          </>
        )
      }
      desc={connected ? tr("settings.profile.descAcct") : tr("settings.profile.desc")}
      extra={
        <div className="set-form">
          <div className="set-form-row">
            <input
              className="set-input"
              value={name}
              placeholder={tr("settings.profile.namePh")}
              aria-label={tr("settings.profile.namePh")}
              onChange={(event) => setName(event.target.value)}
            />
            <input
              className="set-input"
              type="email"
              value={email}
              readOnly={connected}
              placeholder={tr("settings.profile.emailPh")}
              aria-label={tr("settings.profile.emailPh")}
              onChange={(event) => setEmail(event.target.value)}
            />
          </div>
          <div>
            <button type="button" className="sbtn primary" onClick={() => void save()}>
              {tr("settings.profile.save")}
            </button>
          </div>
          <Note note={note} />
        </div>
      }
    />
  );
}
