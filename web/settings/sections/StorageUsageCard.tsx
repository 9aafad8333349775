import { useEffect, useState } from "react";
import { getDataFolderSize, type DataFolderSize } from "../../foundation/storage";
import { Row } from "../layout";
import { useSettingsText } from "../useSettingsText";
import { DataSize } from "./DataSize";

export function StorageUsageCard() {
  const tr = useSettingsText();
  const [size, setSize] = useState<DataFolderSize | null>(null);

  useEffect(() => {
    let alive = true;
    void getDataFolderSize().then((s) => alive && setSize(s));
    return () => {
      alive = false;
    };
  }, []);

  return (
    <Row
      title={tr("settings.storage.inUse")}
      desc={size && size.dirBytes > 0 ? <DataSize size={size} /> : tr("settings.storage.inUse.desc")}
    />
  );
}
