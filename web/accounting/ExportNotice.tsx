import { Icon } from "./icons";

export function ExportNotice({ notice }: { notice: string | null }) {
  if (!notice) return null;
  return (
    <div className="invflash" role="status">
      <Icon name="check" /> {notice}
    </div>
  );
}
