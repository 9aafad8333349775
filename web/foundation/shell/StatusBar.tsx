import { useI18n } from "../i18n";
import { VERSION_STAMP } from "./app-info";

export function StatusBar({ moduleName }: { moduleName: string }) {
  const { t } = useI18n();
  return (
    <footer className="statusbar">
      <span className="status-item">
        <span className="status-dot" />
        {t("status.filesLocal", "Files stay on your device")}
      </span>
      <span>{t("status.cloudAI", "AI runs in the cloud (tokens)")}</span>
      <span>{t("status.zeroRetention", "zero-retention")}</span>
      <span className="status-module">{moduleName}</span>
      <span className="status-ver" title={`Korvane ${VERSION_STAMP}`}>
        {VERSION_STAMP}
      </span>
    </footer>
  );
}
