// The apps of the catalogue, their categories and the fixed recommendations.
import type { ReactNode } from "react";
import type { ModuleId } from "../nav";
import {
  ChartIcon,
  ChatIcon,
  DocumentCheckIcon,
  DocumentIcon,
  EnvelopeIcon,
  FolderIcon,
  HouseIcon,
  LightningIcon,
  MegaphoneIcon,
  MicrophoneIcon,
  PaletteIcon,
  PeopleIcon,
  ReceiptIcon,
  TranslateIcon,
} from "../shell/icons";
import { isEnabled, type EnabledApps } from "./enabled-apps";

export type CategoryId = "nangsuat" | "kinhdoanh" | "sangtao";

export interface AppCategory {
  key: string;
  label: string;
  icon: ReactNode;
}

export const APP_CATEGORIES: Record<CategoryId, AppCategory> = {
  nangsuat: { key: "apps.cat.productivity", label: "Productivity", icon: <LightningIcon /> },
  kinhdoanh: { key: "apps.cat.business", label: "Business", icon: <HouseIcon /> },
  sangtao: { key: "apps.cat.creative", label: "Creative", icon: <PaletteIcon /> },
};

export interface CatalogueApp {
  /** The key in the setting apps.enabled. */
  id: string;
  moduleId: ModuleId;
  nameKey: string;
  name: string;
  descKey: string;
  desc: string;
  cat: CategoryId;
  bg: string;
  tokEst: number;
  tokKey: string;
  tokUnit: string;
  keywords: string;
  icon: ReactNode;
}

/** A catalogue row as written below: its text keys and the token unit's label follow from it. */
type AppRow = Omit<CatalogueApp, "nameKey" | "descKey" | "tokKey" | "tokUnit"> & {
  /** What one token estimate is for: "task", "msg", … */
  unit: string;
};

const app = ({ unit, ...row }: AppRow): CatalogueApp => ({
  ...row,
  nameKey: `apps.${row.id}.name`,
  descKey: `apps.${row.id}.desc`,
  tokKey: `apps.tok.${unit}`,
  tokUnit: `tok/${unit} · est.`,
});

export const APP_CATALOGUE: readonly CatalogueApp[] = [
  app({
    id: "files", moduleId: "files", name: "Files", desc: "Browse, sync & ask AI about your files",
    cat: "nangsuat", bg: "#f5c451", tokEst: 60, unit: "task",
    keywords: "files browse sync ask ai", icon: <FolderIcon />,
  }),
  app({
    id: "chat", moduleId: "chat", name: "AI Chat", desc: "Your own AI assistant, working privately on your data",
    cat: "nangsuat", bg: "#21c06a", tokEst: 320, unit: "msg",
    keywords: "ai chat assistant private data", icon: <ChatIcon />,
  }),
  app({
    id: "accounting", moduleId: "accounting", name: "Accounting", desc: "Enter invoices, categorize expenses, summarize",
    cat: "kinhdoanh", bg: "#6ea8fe", tokEst: 240, unit: "invoice",
    keywords: "accounting invoice expense summarize", icon: <ReceiptIcon />,
  }),
  app({
    id: "marketing", moduleId: "marketing", name: "Marketing Content", desc: "Generate posts, emails, captions on-brand",
    cat: "sangtao", bg: "#e879c9", tokEst: 500, unit: "post",
    keywords: "marketing content post email caption brand", icon: <MegaphoneIcon />,
  }),
  app({
    id: "email", moduleId: "email", name: "Email", desc: "Read, summarize & draft email replies",
    cat: "nangsuat", bg: "#f0916a", tokEst: 180, unit: "email",
    keywords: "email read summarize draft reply", icon: <EnvelopeIcon />,
  }),
  app({
    id: "crm", moduleId: "crm", name: "CRM — Customers", desc: "Manage customers, summarize interactions, follow-up",
    cat: "kinhdoanh", bg: "#c084fc", tokEst: 150, unit: "contact",
    keywords: "crm customers manage interactions follow-up", icon: <PeopleIcon />,
  }),
  app({
    id: "notes", moduleId: "notes", name: "AI Notes", desc: "Notes you can summarize or turn into action items with AI",
    cat: "nangsuat", bg: "#f5c451", tokEst: 90, unit: "note",
    keywords: "ai notes summarize action items", icon: <DocumentIcon />,
  }),
  app({
    id: "translation", moduleId: "translate", name: "Translation",
    desc: "Translate text you paste in; each translation is saved to history",
    cat: "sangtao", bg: "#e879c9", tokEst: 200, unit: "translation",
    keywords: "translation translate text languages history", icon: <TranslateIcon />,
  }),
];

export type AppsTab = "installed" | "discover";

export interface AppsFilter {
  tab: AppsTab;
  cat: CategoryId | "all";
  query: string;
}

export function passesFilter(appEntry: CatalogueApp, enabled: EnabledApps, filter: AppsFilter): boolean {
  if (isEnabled(enabled, appEntry.id) !== (filter.tab === "installed")) return false;
  if (filter.cat !== "all" && filter.cat !== appEntry.cat) return false;
  const query = filter.query.trim().toLowerCase();
  return query === "" || appEntry.keywords.includes(query);
}

export interface Recommendation {
  id: "contracts" | "analytics" | "meetings";
  name: string;
  tag: string;
  desc: string;
  bg: string;
  icon: ReactNode;
}

export const RECOMMENDATIONS: readonly Recommendation[] = [
  {
    id: "contracts", name: "AI Contracts", tag: "Business · new", bg: "#7ee0b8", icon: <DocumentCheckIcon />,
    desc: "Draft & review contracts, auto-remind signing deadlines and risky clauses.",
  },
  {
    id: "analytics", name: "Data Analytics", tag: "Productivity · popular", bg: "#8fb8ff", icon: <ChartIcon />,
    desc: "Ask questions on spreadsheets, auto-aggregate data and draw charts.",
  },
  {
    id: "meetings", name: "Meeting Assistant", tag: "Productivity · new", bg: "#f3b06a", icon: <MicrophoneIcon />,
    desc: "Record meeting minutes, extract action items and owners.",
  },
];
