import { useEffect, useState } from "react";
import { getSignedInUser, signOut, type AccountUser } from "../../foundation/broker";
import { useI18n } from "../../foundation/i18n";
import { emitSettingChanged } from "../../foundation/storage";
import { Row } from "../layout";
import { useSettingsText } from "../useSettingsText";

/** A user counts as connected when the record has an e-mail or an id. */
export function isConnected(user: AccountUser | null): user is AccountUser {
  return !!user && (!!user.email || !!user.id);
}

export function SignInCard() {
  const tr = useSettingsText();
  const { t } = useI18n();
  const [user, setUser] = useState<AccountUser | null>(null);

  useEffect(() => {
    let alive = true;
    const read = () => void getSignedInUser().then((u) => alive && setUser(u));
    read();
    window.addEventListener("korvane:setting", read);
    return () => {
      alive = false;
      window.removeEventListener("korvane:setting", read);
    };
  }, []);

  const doSignOut = async () => {
    try {
      await signOut();
    } catch {
      // The credential store kept the token: the user is still signed in.
      return;
    }
    setUser(null);
    emitSettingChanged("auth.jwt");
  };

  if (isConnected(user)) {
    return (
      <Row
        title={`${tr("auth.signedInAs")} ${user.email ?? ""}`}
        desc={t("auth.signedInDesc", "Your AI runs through your account; tokens are billed to it.")}
      >
        <button type="button" className="sbtn" onClick={() => void doSignOut()}>
          {tr("auth.signOut")}
        </button>
      </Row>
    );
  }
  return (
    <Row title={tr("auth.signIn")} desc={tr("auth.notSignedIn")}>
      <button type="button" className="sbtn primary" onClick={() => window.dispatchEvent(new Event("korvane:signin"))}>
        {tr("auth.signIn")}
      </button>
    </Row>
  );
}
