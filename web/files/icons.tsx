// The view's line icons, drawn in the shell's icon frame.
import type { ReactNode } from "react";
import { GLYPHS, iconOf, LineIcon } from "../foundation/shell";
import type { FileKind } from "./kinds";

export { CheckIcon, CrossIcon, HouseIcon, SearchIcon, SparkleIcon } from "../foundation/shell";

const FOLDER = <path d="M3 7a2 2 0 0 1 2-2h4l2 2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z" />;
const PAGE = (
  <>
    <path d="M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8z" />
    <path d="M14 3v5h5" />
  </>
);
const PAGE_MARKS: Record<Exclude<FileKind, "folder">, ReactNode> = {
  xls: <path d="M9.5 12.5l5 5M14.5 12.5l-5 5" />,
  doc: <path d="M9 13h6M9 17h4" />,
  img: (
    <>
      <circle cx="10" cy="12" r="1.3" />
      <path d="M7 18l3.5-3.5 2 2 2.5-2.5L17 16" />
    </>
  ),
  pdf: null,
  txt: <path d="M9 13h6M9 17h6" />,
  file: <path d="M9 13h6M9 17h6" />,
};

export function FileKindIcon({ kind, cls }: { kind: FileKind; cls?: string }) {
  if (kind === "folder") return <LineIcon className={cls ?? "fi"} glyph={FOLDER} />;
  return (
    <LineIcon
      className={cls}
      glyph={
        <>
          {PAGE}
          {PAGE_MARKS[kind]}
        </>
      }
    />
  );
}

export const FolderPlusIcon = iconOf(
  <>
    {FOLDER}
    <path d="M12 10v6M9 13h6" />
  </>,
);
export const FolderCrossIcon = iconOf(
  <>
    {FOLDER}
    <path d="M10 11l4 4M14 11l-4 4" />
  </>,
);
export const FolderIcon = () => <LineIcon className="fi" glyph={FOLDER} />;
export const RefreshIcon = ({ cls }: { cls?: string }) => (
  <LineIcon className={cls} glyph="M20 11a8 8 0 0 0-14.9-3M4 5v4h4M4 13a8 8 0 0 0 14.9 3M20 19v-4h-4" />
);
export const ChevronIcon = iconOf("M9 6l6 6-6 6");
export const UpIcon = iconOf("M12 19V5M6 11l6-6 6 6");
export const ClipboardIcon = iconOf(
  <>
    <rect x="6" y="4" width="12" height="17" rx="2" />
    <path d="M9 4h6v3H9z" />
  </>,
);
export const LayersIcon = iconOf(
  <>
    <path d="M12 3l9 5-9 5-9-5z" />
    <path d="M3 13l9 5 9-5" />
    <path d="M3 17.5l9 4.5 9-4.5" />
  </>,
);
export const LayersCrossIcon = iconOf(
  <>
    <path d="M12 3l9 5-9 5-9-5z" />
    <path d="M3 13l9 5 9-5" />
    <path d="M17 17l4 4M21 17l-4 4" />
  </>,
);
export const EyeIcon = ({ crossed }: { crossed?: boolean }) => (
  <LineIcon
    glyph={
      <>
        <path d="M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z" />
        <circle cx="12" cy="12" r="3" />
        {crossed ? <path d="M4 4l16 16" /> : null}
      </>
    }
  />
);
export const SortIcon = iconOf("M7 4v16M4 17l3 3 3-3M17 20V4M14 7l3-3 3 3");
export const ListIcon = iconOf(GLYPHS.list);
export const GridIcon = iconOf(
  <>
    <rect x="4" y="4" width="7" height="7" rx="1.5" />
    <rect x="13" y="4" width="7" height="7" rx="1.5" />
    <rect x="4" y="13" width="7" height="7" rx="1.5" />
    <rect x="13" y="13" width="7" height="7" rx="1.5" />
  </>,
);
export const OpenIcon = iconOf("M14 4h6v6M20 4l-9 9M18 14v5a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1V7a1 1 0 0 1 1-1h5");
export const EditIcon = iconOf("M4 20h4L19 9l-4-4L4 16z");
export const ScissorsIcon = iconOf(
  <>
    <circle cx="6" cy="7" r="2.5" />
    <circle cx="6" cy="17" r="2.5" />
    <path d="M8 8.5L20 18M8 15.5L20 6" />
  </>,
);
export const CopyIcon = iconOf(
  <>
    <rect x="8" y="8" width="12" height="12" rx="2" />
    <path d="M16 8V5a1 1 0 0 0-1-1H5a1 1 0 0 0-1 1v10a1 1 0 0 0 1 1h3" />
  </>,
);
export const TrashIcon = iconOf("M4 7h16M10 11v6M14 11v6M6 7l1 13h10l1-13M9 7V4h6v3");
export const HeadIcon = iconOf(
  <>
    <rect x="5" y="7" width="14" height="11" rx="3" />
    <path d="M12 3v4M9.5 12h.01M14.5 12h.01" />
  </>,
);
export const CloudIcon = iconOf("M7 18a4 4 0 0 1-.5-8A6 6 0 0 1 18 9a4.5 4.5 0 0 1-.5 9z");
export const ClipIcon = iconOf("M20 11l-8.5 8.5a5 5 0 0 1-7-7L13 4a3.5 3.5 0 0 1 5 5l-8.5 8.5a2 2 0 0 1-3-3L14 7");
export const SendIcon = iconOf("M4 12l16-8-6 16-2.5-6.5z");
export const PinIcon = iconOf(
  <>
    <path d="M12 21s-7-6.2-7-11a7 7 0 0 1 14 0c0 4.8-7 11-7 11z" />
    <circle cx="12" cy="10" r="2.5" />
  </>,
);
