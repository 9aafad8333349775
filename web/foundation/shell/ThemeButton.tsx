import { useI18n } from "../i18n";
import { setSetting } from "../storage";
import { MonitorIcon, MoonIcon, SunIcon } from "./icons";
import { nextTheme } from "./theme";
import { useLiveSetting } from "./use-live-setting";

/** Cycles dark, light, system. */
export function ThemeButton() {
  const { t } = useI18n();
  const [theme, showTheme] = useLiveSetting<unknown>("theme", "dark");
  const name =
    theme === "light"
      ? t("settings.theme.light", "Light")
      : theme === "system"
        ? t("settings.theme.system", "System")
        : t("settings.theme.dark", "Dark");
  const label = `${t("settings.theme", "Theme")}: ${name}`;

  const cycle = () => {
    const next = nextTheme(theme);
    showTheme(next);
    void setSetting("theme", next);
  };

  return (
    <button type="button" className="themebtn" title={label} aria-label={label} onClick={cycle}>
      {theme === "light" ? <SunIcon /> : theme === "system" ? <MonitorIcon /> : <MoonIcon />}
    </button>
  );
}
