// Settings: one scrolling page of section cards. Every control saves its choice at once; only
// the profile form has a Save button.
import { useI18n } from "../foundation/i18n";
import { useNav } from "../foundation/nav";
import { APP_INFO, FolderIcon, InfoIcon, PadlockIcon, QuestionIcon, SunIcon } from "../foundation/shell";
import { SettingSegmented, SettingToggle } from "./controls";
import { BellIcon, BinIcon, GlobeIcon, PersonIcon, ShieldTickIcon, SyncIcon, TrayDownIcon } from "./icons";
import { Card, Pill, Row } from "./layout";
import { BackupRestoreCard } from "./sections/BackupRestoreCard";
import { ChatHistoryCard } from "./sections/ChatHistoryCard";
import { ClearCacheCard } from "./sections/ClearCacheCard";
import { EncryptionCard } from "./sections/EncryptionCard";
import { ProfileCard } from "./sections/ProfileCard";
import { ResetCard } from "./sections/ResetCard";
import { SignInCard } from "./sections/SignInCard";
import { StorageFolderCard } from "./sections/StorageFolderCard";
import { StorageUsageCard } from "./sections/StorageUsageCard";
import { SyncFoldersCard } from "./sections/SyncFoldersCard";
import { TokenBalanceCard } from "./sections/TokenBalanceCard";
import "./settings.css";
import { useSettingsText, type Translate } from "./useSettingsText";

/** The five English lines of the About card, the fallbacks of settings.whatsnew.1 to 5. */
export const WHATS_NEW = [
  "Real filesystem browser with hide-folders + duplicate finder",
  "First-run workspace folder chooser",
  "Add & set up email accounts; AI Notes and Translate modules",
  "Daily free tokens granted automatically on open",
  "Resizable panels across modules; two-column Settings",
] as const;

/** A switch row: title, description and the switch on one setting. */
function ToggleRow(props: { title: string; desc: string; k: string; defaultOn?: boolean; soon?: boolean; label?: string }) {
  return (
    <Row title={props.title} desc={props.desc}>
      <SettingToggle k={props.k} label={props.label ?? props.title} defaultOn={props.defaultOn} soon={props.soon} />
    </Row>
  );
}

/** Segmented options from text keys: labels translated, values stored. */
function segment(tr: Translate, prefix: string, values: readonly string[]) {
  return { options: values.map((v) => tr(`${prefix}.${v}`)), values };
}

export function SettingsView() {
  const tr = useSettingsText();
  const { t } = useI18n();
  const { navigate } = useNav();

  const themes = segment(tr, "settings.theme", ["dark", "light", "system"]);
  const fontSizes = segment(tr, "settings.ui.fontSize", ["sm", "md", "lg"]);
  const channels = segment(tr, "settings.notify.channel", ["in", "system", "both"]);
  const freqs = segment(tr, "settings.sync.freq", ["realtime", "5min"]);

  return (
    <div className="view settings-view">
      <div className="setwrap">
        <div className="settitle">{tr("settings.title")}</div>
        <div className="subttl">{tr("settings.subtitle")}</div>
        <div className="sgrid">
          <Card icon={<PersonIcon />} title={tr("settings.sec.account")}>
            <SignInCard />
            <ProfileCard />
          </Card>

          <Card icon={<QuestionIcon />} title={tr("settings.sec.tokens")}>
            <TokenBalanceCard onBuy={() => navigate("buy-token")} />
            <Row
              title={
                <>
                  {tr("settings.plan.title")} <Pill kind="ok">{tr("settings.plan.free")}</Pill>
                </>
              }
              desc={tr("settings.plan.desc")}
            />
            <ToggleRow
              title={tr("settings.token.autoDaily")}
              desc={tr("settings.token.autoDaily.desc")}
              k="token.autoDaily"
              defaultOn
            />
            <Row title={tr("settings.token.lowWarn")} desc={tr("settings.token.lowWarn.desc")}>
              <SettingSegmented
                k="token.lowBalanceThreshold"
                options={["1,000", "2,000", "5,000"]}
                values={["1000", "2000", "5000"]}
                defaultValue="2000"
              />
            </Row>
          </Card>

          <Card icon={<PadlockIcon />} title={tr("settings.sec.security")}>
            <EncryptionCard />
            <ToggleRow
              title={tr("settings.security.appLock")}
              desc={tr("settings.security.appLock.desc")}
              label={tr("settings.security.appLock.aria")}
              k="security.appLock"
              soon
            />
            <Row
              title={
                <>
                  {tr("settings.security.server")} <Pill kind="warn">{tr("settings.security.notAvail")}</Pill>
                </>
              }
              desc={tr("settings.security.server.desc")}
            />
          </Card>

          <Card icon={<SyncIcon />} title={tr("settings.sec.sync")}>
            <ToggleRow title={tr("settings.sync.auto")} desc={tr("settings.sync.auto.desc")} k="sync.auto" defaultOn soon />
            <SyncFoldersCard />
            <Row title={tr("settings.sync.freq")} desc={tr("settings.savedNote")}>
              <SettingSegmented k="sync.freq" {...freqs} defaultValue="realtime" />
            </Row>
          </Card>

          <Card icon={<FolderIcon />} title={tr("settings.sec.storage")}>
            <StorageFolderCard />
            <StorageUsageCard />
          </Card>

          <Card icon={<TrayDownIcon />} title={tr("settings.sec.backup")}>
            <BackupRestoreCard />
          </Card>

          <Card icon={<BinIcon />} title={tr("settings.sec.cache")}>
            <ClearCacheCard />
          </Card>

          <Card icon={<BellIcon />} title={tr("settings.sec.notifications")}>
            {(["syncDone", "aiDone", "lowToken", "appUpdate"] as const).map((kind) => (
              <ToggleRow
                key={kind}
                title={tr(`settings.notify.${kind}`)}
                desc={tr(`settings.notify.${kind}.desc`)}
                k={`notify.${kind}`}
                defaultOn={kind !== "appUpdate"}
              />
            ))}
            <Row title={tr("settings.notify.channel")} desc={tr("settings.savedNote")}>
              <SettingSegmented k="notify.channel" {...channels} defaultValue="in" />
            </Row>
            <ToggleRow title={tr("settings.notify.dnd")} desc={tr("settings.notify.dnd.desc")} k="notify.dnd" />
          </Card>

          <Card icon={<SunIcon />} title={tr("settings.sec.appearance")}>
            <Row title={tr("settings.theme")} desc={tr("settings.theme.desc")}>
              <SettingSegmented k="theme" {...themes} defaultValue="dark" />
            </Row>
            <Row title={tr("settings.ui.fontSize")} desc={tr("settings.ui.fontSize.desc")}>
              <SettingSegmented k="ui.fontSize" {...fontSizes} defaultValue="md" />
            </Row>
            <ToggleRow title={tr("settings.reduceMotion")} desc={tr("settings.ui.reduceMotion.desc")} k="ui.reduceMotion" />
            <ToggleRow title={tr("settings.ui.trayOnClose")} desc={tr("settings.ui.trayOnClose.desc")} k="ui.trayOnClose" />
          </Card>

          <Card icon={<GlobeIcon />} title={tr("settings.sec.language")}>
            <Row title={tr("settings.lang")} desc={tr("settings.lang.desc")}>
              <SettingSegmented k="lang" options={["English", "Tiếng Việt"]} values={["en", "vi"]} defaultValue="en" />
            </Row>
          </Card>

          <Card icon={<ShieldTickIcon />} title={tr("settings.sec.privacy")}>
            <Row
              title={
                <>
                  {tr("settings.privacy.local")} <Pill kind="ok">{tr("settings.privacy.localFirst")}</Pill>
                </>
              }
              desc={tr("settings.privacy.local.desc")}
            />
            <ToggleRow
              title={tr("settings.privacy.diagnostics")}
              desc={tr("settings.privacy.diagnostics.desc")}
              k="privacy.diagnostics"
              soon
            />
            <ChatHistoryCard />
            <ResetCard />
          </Card>

          <Card icon={<InfoIcon />} title={tr("settings.sec.about")}>
            <div className="srow">
              <div className="l about">
                <div>
                  <b>Korvane v{APP_INFO.version}</b>
                  <span className="ver">MVP</span>
                </div>
                <div className="whatsnew">
                  <div className="whatsnew-h">
                    {tr("settings.about.whatsnewH")}
                    {APP_INFO.version}
                  </div>
                  <ul className="whatsnew-list">
                    {WHATS_NEW.map((line, i) => (
                      <li key={line}>{t(`settings.whatsnew.${i + 1}`, line)}</li>
                    ))}
                  </ul>
                </div>
                <p>
                  {tr("settings.about.desc1")} <b>Linux</b>.
                </p>
              </div>
            </div>
          </Card>
        </div>
      </div>
    </div>
  );
}
