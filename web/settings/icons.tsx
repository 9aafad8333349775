// The view's own line icons, drawn in the shell's icon frame; the shell's set supplies the rest.
import { iconOf } from "../foundation/shell";

export { PlusIcon } from "../foundation/shell";

export const PersonIcon = iconOf(
  <>
    <circle cx="12" cy="8" r="3.6" />
    <path d="M4.8 20a7.2 7.2 0 0 1 14.4 0" />
  </>,
);

export const SyncIcon = iconOf(
  <>
    <path d="M19.5 12a7.5 7.5 0 0 1-13 5.1M4.5 12a7.5 7.5 0 0 1 13-5.1" />
    <path d="M17.5 3.5v3.4h-3.4M6.5 20.5v-3.4h3.4" />
  </>,
);

export const TrayDownIcon = iconOf(
  <>
    <path d="M12 3.5v10M8 9.5l4 4 4-4" />
    <path d="M4 14.5v3.5A1.5 1.5 0 0 0 5.5 19.5h13a1.5 1.5 0 0 0 1.5-1.5v-3.5" />
  </>,
);

export const BinIcon = iconOf("M4.5 7h15M9.5 7V4.5h5V7M6.5 7l1 12.5h9l1-12.5M10.2 11v5M13.8 11v5");

export const BellIcon = iconOf("M6 16.5V11a6 6 0 0 1 12 0v5.5l1.5 1.5h-15zM10 20.5a2 2 0 0 0 4 0");

export const GlobeIcon = iconOf(
  <>
    <circle cx="12" cy="12" r="9" />
    <path d="M3 12h18M12 3a13.5 13.5 0 0 1 0 18M12 3a13.5 13.5 0 0 0 0 18" />
  </>,
);

export const ShieldTickIcon = iconOf(
  <>
    <path d="M12 3l7.5 3v5.5c0 4.5-3.2 8-7.5 9.5-4.3-1.5-7.5-5-7.5-9.5V6z" />
    <path d="M8.8 12l2.2 2.2 4.2-4.4" />
  </>,
);

export const CopyIcon = iconOf(
  <>
    <rect x="8.5" y="8.5" width="11" height="11" rx="1.5" />
    <path d="M15.5 8.5V6A1.5 1.5 0 0 0 14 4.5H6A1.5 1.5 0 0 0 4.5 6v8A1.5 1.5 0 0 0 6 15.5h2.5" />
  </>,
);

export const DownloadIcon = iconOf("M12 4v11M7.5 11l4.5 4.5 4.5-4.5M5 19.5h14");
