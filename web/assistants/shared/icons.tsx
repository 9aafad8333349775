// Line icons of the assistant views that the shell's set lacks, drawn in its frame.
import { iconOf } from "../../foundation/shell";

export { PlusIcon } from "../../foundation/shell";

export const PaperclipIcon = iconOf("M20 11.5l-7.8 7.8a5 5 0 0 1-7.1-7.1l8.5-8.5a3.3 3.3 0 0 1 4.7 4.7l-8.5 8.5a1.7 1.7 0 0 1-2.4-2.4l7.8-7.8");

export const SendIcon = iconOf("M21 3L10.5 13.5M21 3l-6.5 18-4-7.5L3 9.5z");

export const StopIcon = iconOf(<rect x="7" y="7" width="10" height="10" rx="1.5" />);

export const TrashIcon = iconOf("M4 7h16M9.5 7V4.5h5V7M6.5 7l1 13h9l1-13M10 11v5.5M14 11v5.5");

export const PencilIcon = iconOf("M15.5 4.5l4 4L9 19H5v-4z");

export const DownloadIcon = iconOf("M12 4v11M7.5 10.5L12 15l4.5-4.5M5 19.5h14");

export const CopyIcon = iconOf(
  <>
    <rect x="8.5" y="8.5" width="11" height="11" rx="1.5" />
    <path d="M15.5 8.5v-3A1.5 1.5 0 0 0 14 4H5.5A1.5 1.5 0 0 0 4 5.5V14a1.5 1.5 0 0 0 1.5 1.5h3" />
  </>,
);

export const RefreshIcon = iconOf("M19.5 12a7.5 7.5 0 1 1-2.2-5.3M19.5 4v4.5H15");

export const DotsIcon = iconOf(<path d="M6 12h.01M12 12h.01M18 12h.01" strokeWidth="3" />);

export const ArrowDownIcon = iconOf("M12 5v14M6.5 13.5L12 19l5.5-5.5");

export const ChevronDownIcon = iconOf("M6.5 9.5L12 15l5.5-5.5");

export const ClockIcon = iconOf(
  <>
    <circle cx="12" cy="12" r="8.5" />
    <path d="M12 7.5V12l3 2" />
  </>,
);

export const SwapIcon = iconOf("M4 8.5h14.5M15 5l3.5 3.5L15 12M20 15.5H5.5M9 12l-3.5 3.5L9 19");

export const NoteIcon = iconOf(
  <>
    <path d="M6.5 3.5h11A1.5 1.5 0 0 1 19 5v14a1.5 1.5 0 0 1-1.5 1.5h-11A1.5 1.5 0 0 1 5 19V5a1.5 1.5 0 0 1 1.5-1.5z" />
    <path d="M8.5 8h7M8.5 11.5h7M8.5 15h4" />
  </>,
);

export const CloudIcon = iconOf("M7 18.5h10.5a4 4 0 0 0 .6-8 6 6 0 0 0-11.4 1.4A3.3 3.3 0 0 0 7 18.5z");

export const WarningIcon = iconOf("M12 4l9 15.5H3zM12 10v4.5M12 17.2h.01");

export const ListCheckIcon = iconOf("M4 7l1.5 1.5L8 6M4 13l1.5 1.5L8 12M11 7.5h9M11 13.5h9M11 19h9M4.5 19h3");

export const LightbulbIcon = iconOf("M9 17.5h6M10 20.5h4M12 3.5a6 6 0 0 0-3.5 10.9V16h7v-1.6A6 6 0 0 0 12 3.5z");
