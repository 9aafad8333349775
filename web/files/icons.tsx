// The view's line icons, drawn on a 24-unit grid.
import type { ReactNode } from "react";
import type { FileKind } from "./kinds";

export { CheckIcon, CrossIcon, HouseIcon, SearchIcon, SparkleIcon } from "../foundation/shell";

export function SvgIcon({ children, cls }: { children: ReactNode; cls?: string }) {
  return (
    <svg
      className={cls ? `i ${cls}` : "i"}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.8}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
    >
      {children}
    </svg>
  );
}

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
  if (kind === "folder") return <SvgIcon cls={cls ?? "fi"}>{FOLDER}</SvgIcon>;
  return (
    <SvgIcon cls={cls}>
      {PAGE}
      {PAGE_MARKS[kind]}
    </SvgIcon>
  );
}

export const FolderPlusIcon = () => (
  <SvgIcon>
    {FOLDER}
    <path d="M12 10v6M9 13h6" />
  </SvgIcon>
);
export const FolderCrossIcon = () => (
  <SvgIcon>
    {FOLDER}
    <path d="M10 11l4 4M14 11l-4 4" />
  </SvgIcon>
);
export const FolderIcon = () => <SvgIcon cls="fi">{FOLDER}</SvgIcon>;
export const RefreshIcon = ({ cls }: { cls?: string }) => (
  <SvgIcon cls={cls}>
    <path d="M20 11a8 8 0 0 0-14.9-3M4 5v4h4M4 13a8 8 0 0 0 14.9 3M20 19v-4h-4" />
  </SvgIcon>
);
export const ChevronIcon = () => (
  <SvgIcon>
    <path d="M9 6l6 6-6 6" />
  </SvgIcon>
);
export const UpIcon = () => (
  <SvgIcon>
    <path d="M12 19V5M6 11l6-6 6 6" />
  </SvgIcon>
);
export const ClipboardIcon = () => (
  <SvgIcon>
    <rect x="6" y="4" width="12" height="17" rx="2" />
    <path d="M9 4h6v3H9z" />
  </SvgIcon>
);
export const LayersIcon = () => (
  <SvgIcon>
    <path d="M12 3l9 5-9 5-9-5z" />
    <path d="M3 13l9 5 9-5" />
    <path d="M3 17.5l9 4.5 9-4.5" />
  </SvgIcon>
);
export const LayersCrossIcon = () => (
  <SvgIcon>
    <path d="M12 3l9 5-9 5-9-5z" />
    <path d="M3 13l9 5 9-5" />
    <path d="M17 17l4 4M21 17l-4 4" />
  </SvgIcon>
);
export const EyeIcon = ({ crossed }: { crossed?: boolean }) => (
  <SvgIcon>
    <path d="M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z" />
    <circle cx="12" cy="12" r="3" />
    {crossed ? <path d="M4 4l16 16" /> : null}
  </SvgIcon>
);
export const SortIcon = () => (
  <SvgIcon>
    <path d="M7 4v16M4 17l3 3 3-3M17 20V4M14 7l3-3 3 3" />
  </SvgIcon>
);
export const ListIcon = () => (
  <SvgIcon>
    <path d="M8 6h12M8 12h12M8 18h12M4 6h.01M4 12h.01M4 18h.01" />
  </SvgIcon>
);
export const GridIcon = () => (
  <SvgIcon>
    <rect x="4" y="4" width="7" height="7" rx="1.5" />
    <rect x="13" y="4" width="7" height="7" rx="1.5" />
    <rect x="4" y="13" width="7" height="7" rx="1.5" />
    <rect x="13" y="13" width="7" height="7" rx="1.5" />
  </SvgIcon>
);
export const OpenIcon = () => (
  <SvgIcon>
    <path d="M14 4h6v6M20 4l-9 9M18 14v5a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1V7a1 1 0 0 1 1-1h5" />
  </SvgIcon>
);
export const EditIcon = () => (
  <SvgIcon>
    <path d="M4 20h4L19 9l-4-4L4 16z" />
  </SvgIcon>
);
export const ScissorsIcon = () => (
  <SvgIcon>
    <circle cx="6" cy="7" r="2.5" />
    <circle cx="6" cy="17" r="2.5" />
    <path d="M8 8.5L20 18M8 15.5L20 6" />
  </SvgIcon>
);
export const CopyIcon = () => (
  <SvgIcon>
    <rect x="8" y="8" width="12" height="12" rx="2" />
    <path d="M16 8V5a1 1 0 0 0-1-1H5a1 1 0 0 0-1 1v10a1 1 0 0 0 1 1h3" />
  </SvgIcon>
);
export const TrashIcon = () => (
  <SvgIcon>
    <path d="M4 7h16M10 11v6M14 11v6M6 7l1 13h10l1-13M9 7V4h6v3" />
  </SvgIcon>
);
export const HeadIcon = () => (
  <SvgIcon>
    <rect x="5" y="7" width="14" height="11" rx="3" />
    <path d="M12 3v4M9.5 12h.01M14.5 12h.01" />
  </SvgIcon>
);
export const CloudIcon = () => (
  <SvgIcon>
    <path d="M7 18a4 4 0 0 1-.5-8A6 6 0 0 1 18 9a4.5 4.5 0 0 1-.5 9z" />
  </SvgIcon>
);
export const ClipIcon = () => (
  <SvgIcon>
    <path d="M20 11l-8.5 8.5a5 5 0 0 1-7-7L13 4a3.5 3.5 0 0 1 5 5l-8.5 8.5a2 2 0 0 1-3-3L14 7" />
  </SvgIcon>
);
export const SendIcon = () => (
  <SvgIcon>
    <path d="M4 12l16-8-6 16-2.5-6.5z" />
  </SvgIcon>
);
export const PinIcon = () => (
  <SvgIcon>
    <path d="M12 21s-7-6.2-7-11a7 7 0 0 1 14 0c0 4.8-7 11-7 11z" />
    <circle cx="12" cy="10" r="2.5" />
  </SvgIcon>
);
