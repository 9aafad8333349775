// The module registry, in rail order: each module's id, English label, place in the rail, view and
// icon. Views load as their own chunks when first shown.
import { lazy, type ComponentType, type ReactNode } from "react";
import type { ModuleEntry, ModuleGroup, ModuleId } from "./foundation/nav";
import {
  ChatIcon,
  CircleIcon,
  EnvelopeIcon,
  FolderIcon,
  GearIcon,
  GiftIcon,
  GridIcon,
  MegaphoneIcon,
  PeopleIcon,
  ReceiptIcon,
  TranslateIcon,
} from "./foundation/shell/icons";
import { placeholderView } from "./placeholders/placeholder-view";

function module(id: ModuleId, label: string, group: ModuleGroup, icon: ReactNode, Comp?: ComponentType): ModuleEntry {
  return { id, label, group, icon, Comp: Comp ?? placeholderView(id, label, icon) };
}

export const MODULES: readonly ModuleEntry[] = [
  module("files", "Files", "dock", <FolderIcon />, lazy(() => import("./files/FilesView").then((m) => ({ default: m.FilesView })))),
  module(
    "chat",
    "AI Chat",
    "dock",
    <ChatIcon />,
    lazy(() => import("./assistants/chat/ChatView").then((m) => ({ default: m.ChatView }))),
  ),
  module("accounting", "Accounting", "dock", <ReceiptIcon />, lazy(() => import("./accounting/AccountingView").then((m) => ({ default: m.AccountingView })))),
  module(
    "marketing",
    "Marketing Content",
    "dock",
    <MegaphoneIcon />,
    lazy(() => import("./marketing/MarketingView").then((m) => ({ default: m.MarketingView }))),
  ),
  module("email", "Email", "dock", <EnvelopeIcon />, lazy(() => import("./email/EmailView").then((m) => ({ default: m.EmailView })))),
  module(
    "crm",
    "CRM — Customers",
    "dock",
    <PeopleIcon />,
    lazy(() => import("./crm/CrmView").then((m) => ({ default: m.CrmView }))),
  ),
  module(
    "apps",
    "All apps",
    "foot",
    <GridIcon />,
    lazy(() => import("./foundation/catalogue/AllAppsView").then((m) => ({ default: m.AllAppsView }))),
  ),
  module(
    "settings",
    "Settings",
    "foot",
    <GearIcon />,
    lazy(() => import("./settings/SettingsView").then((m) => ({ default: m.SettingsView }))),
  ),
  module(
    "referral",
    "Refer & earn",
    "foot",
    <GiftIcon />,
    lazy(() => import("./tokens/referral/ReferralView").then((m) => ({ default: m.ReferralView }))),
  ),
  module(
    "buy-token",
    "Buy tokens",
    "hidden",
    <CircleIcon />,
    lazy(() => import("./tokens/buy/BuyTokensView").then((m) => ({ default: m.BuyTokensView }))),
  ),
  module(
    "notes",
    "AI Notes",
    "hidden",
    <ReceiptIcon />,
    lazy(() => import("./assistants/notes/NotesView").then((m) => ({ default: m.NotesView }))),
  ),
  module(
    "translate",
    "Translation",
    "hidden",
    <TranslateIcon />,
    lazy(() => import("./assistants/translate/TranslateView").then((m) => ({ default: m.TranslateView }))),
  ),
];

export const MODULES_BY_ID: Readonly<Record<string, ModuleEntry>> = Object.fromEntries(MODULES.map((m) => [m.id, m]));

/** True for a text naming a registered module (an own entry, never an inherited name such as "constructor"). */
export function isModuleId(value: unknown): value is ModuleId {
  return typeof value === "string" && Object.hasOwn(MODULES_BY_ID, value);
}
