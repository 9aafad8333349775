import { useEffect, useState } from "react";
import { ACTIVITY_EVENT, activityLogSize, formatLogSize, readActivityLog, writeActivityLog } from "../activity";
import { ConfirmDialog } from "../ConfirmDialog";
import { Note, Row } from "../layout";
import { useNote } from "../useNote";
import { useSettingsText } from "../useSettingsText";

/** The activity log's count and size, and a way to empty it. */
export function ClearCacheCard() {
  const tr = useSettingsText();
  const [stats, setStats] = useState({ n: 0, size: 0 });
  const [confirming, setConfirming] = useState(false);
  const { note, show } = useNote();

  useEffect(() => {
    let alive = true;
    const read = () =>
      void readActivityLog().then((list) => {
        const entries = Array.isArray(list) ? list : [];
        if (alive) setStats({ n: entries.length, size: activityLogSize(entries) });
      });
    read();
    window.addEventListener(ACTIVITY_EVENT, read);
    return () => {
      alive = false;
      window.removeEventListener(ACTIVITY_EVENT, read);
    };
  }, []);

  const size = `~${formatLogSize(stats.size)}`;
  const clear = async () => {
    const before = stats;
    await writeActivityLog([]);
    setConfirming(false);
    show(
      before.n === 0
        ? tr("settings.cache.nothingDot")
        : `${tr("settings.cache.cleared")} ${before.n} ${tr("settings.cache.items")} · ${size}`,
      "ok",
      3500,
    );
  };

  return (
    <Row title={tr("settings.cache.title")} desc={tr("settings.cache.desc")} extra={<Note note={note} />}>
      <button type="button" className="sbtn danger" disabled={stats.n === 0} onClick={() => setConfirming(true)}>
        {stats.n === 0
          ? tr("settings.cache.nothing")
          : `${tr("settings.cache.clearNow")} (${stats.n} ${tr("settings.cache.items")} · ${size})`}
      </button>
      <ConfirmDialog
        open={confirming}
        variant="danger"
        title={tr("settings.cache.confirmTitle")}
        message={`${tr("settings.cache.confirmMsgA")} ${stats.n} ${tr("settings.cache.confirmMsgB")} (${size}). ${tr("settings.cache.confirmMsgC")}`}
        okLabel={tr("settings.cache.clearNow")}
        cancelLabel={tr("settings.cancel")}
        onOk={() => void clear()}
        onCancel={() => setConfirming(false)}
      />
    </Row>
  );
}
