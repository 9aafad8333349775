// The app's line icons: 24-unit view box, stroked in the current colour (class "i"). Views draw
// their own glyphs in the same frame through `iconOf` and `iconSet`.
import type { ReactNode } from "react";
import { GLYPHS } from "./glyphs";

/** One icon; a string glyph is the outline of a single path, anything else the shapes drawn. */
export function LineIcon({ glyph, className }: { glyph: ReactNode; className?: string }) {
  return (
    <svg className={className ? `i ${className}` : "i"} viewBox="0 0 24 24" aria-hidden="true" focusable="false">
      {typeof glyph === "string" ? <path d={glyph} /> : glyph}
    </svg>
  );
}

/** An icon component that always draws `glyph`. */
export const iconOf = (glyph: ReactNode) => () => <LineIcon glyph={glyph} />;

/** A view's `Icon`: draws the glyph its `name` picks from `glyphs`. */
export function iconSet<Name extends string>(glyphs: Record<Name, ReactNode>) {
  return ({ name, className }: { name: Name; className?: string }) => (
    <LineIcon glyph={glyphs[name]} className={className} />
  );
}

export const FolderIcon = iconOf("M3 7.5A1.5 1.5 0 0 1 4.5 6H9l2 2h8.5A1.5 1.5 0 0 1 21 9.5v8a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 17.5z");

export const ChatIcon = iconOf(GLYPHS.chat);

export const ReceiptIcon = iconOf(
  <>
    <path d="M6 3h12v18l-2-1.3-2 1.3-2-1.3-2 1.3-2-1.3L6 21z" />
    <path d="M9 8h6M9 11.5h6M9 15h4" />
  </>,
);

export const MegaphoneIcon = iconOf(
  <>
    <path d="M4 10v4a1 1 0 0 0 1 1h2l8 4.5v-15L7 9H5a1 1 0 0 0-1 1z" />
    <path d="M7.5 15l1.3 4.5M18.5 9.5a3.5 3.5 0 0 1 0 5" />
  </>,
);

export const EnvelopeIcon = iconOf(
  <>
    <rect x="3" y="5" width="18" height="14" rx="2" />
    <path d="m3.8 6.8 8.2 6.2 8.2-6.2" />
  </>,
);

export const PeopleIcon = iconOf(
  <>
    <circle cx="9" cy="8" r="3.2" />
    <path d="M3 19c.6-3.3 3-5 6-5s5.4 1.7 6 5M15.5 5.2a3 3 0 0 1 0 5.6M17.5 14.3c1.9.6 3.1 2.2 3.5 4.7" />
  </>,
);

export const GridIcon = iconOf(
  <>
    <rect x="4" y="4" width="6.5" height="6.5" rx="1.8" />
    <rect x="13.5" y="4" width="6.5" height="6.5" rx="1.8" />
    <rect x="4" y="13.5" width="6.5" height="6.5" rx="1.8" />
    <rect x="13.5" y="13.5" width="6.5" height="6.5" rx="1.8" />
  </>,
);

export const GearIcon = iconOf(
  <>
    <circle cx="12" cy="12" r="3" />
    <circle cx="12" cy="12" r="6.2" />
    <path d="M12 2.8v3M12 18.2v3M2.8 12h3M18.2 12h3M5.5 5.5l2.1 2.1M16.4 16.4l2.1 2.1M5.5 18.5l2.1-2.1M16.4 7.6l2.1-2.1" />
  </>,
);

export const GiftIcon = iconOf(
  <>
    <rect x="3.5" y="8" width="17" height="4" rx="1" />
    <path d="M5 12v7.5A1.5 1.5 0 0 0 6.5 21h11a1.5 1.5 0 0 0 1.5-1.5V12M12 8v13" />
    <path d="M12 8c-1-2.6-2.6-4-4-3.6-1.6.5-1.2 3.6 4 3.6zM12 8c1-2.6 2.6-4 4-3.6 1.6.5 1.2 3.6-4 3.6z" />
  </>,
);

export const CircleIcon = iconOf(<circle cx="12" cy="12" r="8.5" />);

export const CoinIcon = iconOf(
  <>
    <circle cx="12" cy="12" r="8.5" />
    <circle cx="12" cy="12" r="4.5" />
  </>,
);

export const TranslateIcon = iconOf(
  <>
    <path d="M4 5.5h8.5M8.2 3.5v2M10.5 5.5c-.8 3.4-3 6.2-6.5 8M6 8.5c1 2 2.6 3.6 4.8 4.8" />
    <path d="m12.5 20.5 4-10 4 10M14 16.8h5" />
  </>,
);

export const DocumentIcon = iconOf(
  <>
    <path d="M14 3H6.5A1.5 1.5 0 0 0 5 4.5v15A1.5 1.5 0 0 0 6.5 21h11a1.5 1.5 0 0 0 1.5-1.5V8z" />
    <path d="M14 3v5h5M8.5 12.5h7M8.5 16h7M8.5 9h3" />
  </>,
);

export const DocumentCheckIcon = iconOf(
  <>
    <path d="M14 3H6.5A1.5 1.5 0 0 0 5 4.5v15A1.5 1.5 0 0 0 6.5 21h11a1.5 1.5 0 0 0 1.5-1.5V8z" />
    <path d="M14 3v5h5M9 14.5l2 2 4-4" />
  </>,
);

export const ChartIcon = iconOf("M4 4v16h16M8 16v-4M12 16V8M16 16v-6.5");

export const MicrophoneIcon = iconOf(
  <>
    <rect x="9" y="3" width="6" height="11" rx="3" />
    <path d="M5.5 11a6.5 6.5 0 0 0 13 0M12 17.5V21M9 21h6" />
  </>,
);

export const LightningIcon = iconOf("M13 2.5 4.5 13.5H12l-1 8 8.5-11H12z");

export const HouseIcon = iconOf("M3.5 11 12 4l8.5 7M5.5 9.5V20h13V9.5M10 20v-5.5h4V20");

export const PaletteIcon = iconOf(
  <>
    <path d="M12 3a9 9 0 1 0 0 18c1.1 0 1.8-.8 1.8-1.8 0-1.1-1-1.4-1-2.4 0-1 .8-1.8 1.8-1.8H17a4 4 0 0 0 4-4C21 6.6 17 3 12 3z" />
    <circle cx="7.5" cy="11.5" r="1.1" />
    <circle cx="9.5" cy="7.3" r="1.1" />
    <circle cx="14.5" cy="7.3" r="1.1" />
  </>,
);

export const SearchIcon = iconOf(
  <>
    <circle cx="11" cy="11" r="6.5" />
    <path d="m20 20-4.2-4.2" />
  </>,
);

export const QuestionIcon = iconOf(
  <>
    <circle cx="12" cy="12" r="9" />
    <path d="M9.6 9.4a2.5 2.5 0 0 1 4.9.7c0 1.8-2.5 2.2-2.5 3.7M12 17h.01" />
  </>,
);

export const InfoIcon = iconOf(
  <>
    <circle cx="12" cy="12" r="9" />
    <path d="M12 11v5.5M12 7.6h.01" />
  </>,
);

export const CheckIcon = iconOf("M5 12.5l4.5 4.5L19 7.5");

export const CrossIcon = iconOf("M6.5 6.5l11 11M17.5 6.5l-11 11");

export const SparkleIcon = iconOf(
  <>
    <path d="M11 3.5l1.8 5.2 5.2 1.8-5.2 1.8L11 17.5l-1.8-5.2L4 10.5l5.2-1.8z" />
    <path d="M18.5 15.5v5M16 18h5" />
  </>,
);

export const PadlockIcon = iconOf(
  <>
    <rect x="5" y="10.5" width="14" height="10" rx="2" />
    <path d="M8 10.5v-3a4 4 0 0 1 8 0v3M12 14.5V17" />
  </>,
);

export const SunIcon = iconOf(
  <>
    <circle cx="12" cy="12" r="4" />
    <path d="M12 2.5v2M12 19.5v2M2.5 12h2M19.5 12h2M5.3 5.3l1.4 1.4M17.3 17.3l1.4 1.4M5.3 18.7l1.4-1.4M17.3 6.7l1.4-1.4" />
  </>,
);

export const MoonIcon = iconOf("M19.5 14.5A7.5 7.5 0 1 1 9.5 4.5a6 6 0 0 0 10 10z");

export const MonitorIcon = iconOf(
  <>
    <rect x="3" y="4" width="18" height="12.5" rx="1.8" />
    <path d="M8.5 20.5h7M12 16.5v4" />
  </>,
);

export const ExpandIcon = iconOf("m6.5 7 5 5-5 5M12.5 7l5 5-5 5");

export const CollapseIcon = iconOf("m17.5 7-5 5 5 5M11.5 7l-5 5 5 5");

export const PlusIcon = iconOf(GLYPHS.plus);
