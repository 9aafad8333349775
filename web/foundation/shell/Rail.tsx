import { withDefaultApps, isEnabled } from "../catalogue/enabled-apps";
import { useI18n } from "../i18n";
import type { ModuleEntry, ModuleId } from "../nav";
import { setSetting } from "../storage";
import { CollapseIcon, ExpandIcon } from "./icons";
import { onActivateKey } from "./keyboard";
import { profileInitials } from "./profile";
import { useLiveSetting } from "./use-live-setting";

interface RailProps {
  modules: readonly ModuleEntry[];
  active: ModuleId;
  onSelect: (id: ModuleId) => void;
}

interface Profile {
  name?: unknown;
  email?: unknown;
}

const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");

export function Rail({ modules, active, onSelect }: RailProps) {
  const { t } = useI18n();
  const [profile] = useLiveSetting<Profile | null>("profile", {});
  const [storedApps] = useLiveSetting<unknown>("apps.enabled", {});
  const [expanded, showExpanded] = useLiveSetting<unknown>("ui.railExpanded", false);
  const isExpanded = expanded === true;
  const enabled = withDefaultApps(storedApps);

  const toggle = () => {
    showExpanded(!isExpanded);
    void setSetting("ui.railExpanded", !isExpanded);
  };

  const item = (entry: ModuleEntry) => {
    const label = t(`nav.${entry.id}`, entry.label);
    return (
      <button
        key={entry.id}
        type="button"
        className={entry.id === active ? "rnav on" : "rnav"}
        title={label}
        aria-label={label}
        aria-current={entry.id === active ? "page" : undefined}
        onClick={() => onSelect(entry.id)}
      >
        {entry.icon}
        {isExpanded && <span className="rlbl">{label}</span>}
      </button>
    );
  };

  const name = text(profile?.name);
  const email = text(profile?.email);
  const openSettings = t("rail.openSettings", "Open Settings");
  const avatarTitle = name ? `${name}${email ? ` · ${email}` : ""} — ${openSettings}` : openSettings;
  const toggleTitle = isExpanded ? t("rail.collapseMenu", "Collapse menu") : t("rail.expandMenu", "Expand menu");
  const goToSettings = () => onSelect("settings");

  return (
    <nav className={isExpanded ? "rail expanded" : "rail"}>
      <img className="logo" src="/korvane-mark.png" alt="Korvane" />
      {modules.filter((m) => m.group === "dock" && isEnabled(enabled, m.id)).map(item)}
      <div className="raildiv" />
      {modules.filter((m) => m.group === "foot").map(item)}
      <div className="bottom">
        <button type="button" className="rnav railtoggle" title={toggleTitle} aria-label={toggleTitle} onClick={toggle}>
          {isExpanded ? <CollapseIcon /> : <ExpandIcon />}
          {isExpanded && <span className="rlbl">{t("rail.collapse", "Collapse")}</span>}
        </button>
        <div
          className={active === "settings" ? "avrow on" : "avrow"}
          role="button"
          tabIndex={0}
          title={avatarTitle}
          aria-label={avatarTitle}
          onClick={goToSettings}
          onKeyDown={onActivateKey(goToSettings)}
        >
          <span className="av">{profileInitials(name)}</span>
          {isExpanded && <span className="avname">{name || t("rail.profile", "Profile")}</span>}
        </div>
      </div>
    </nav>
  );
}
