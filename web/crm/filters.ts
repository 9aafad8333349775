// What the contact list shows: search, chips, source and e-mail filters, and the sort order.
import { STAGE_ORDER, type CrmContact, type DealStage } from "./records";

export type ViewMode = "list" | "board";
export type SortBy = "recent" | "name" | "stage";
export type EmailFilter = "all" | "has" | "none";

export interface CrmViewPrefs {
  viewMode: ViewMode;
  sortBy: SortBy;
  activeFilters: string[];
  sourceFilter: string;
  emailFilter: EmailFilter;
}

export const DEFAULT_VIEW_PREFS: CrmViewPrefs = {
  viewMode: "list",
  sortBy: "recent",
  activeFilters: ["all"],
  sourceFilter: "all",
  emailFilter: "all",
};

interface FilterChip {
  id: string;
  stage?: DealStage;
  tag?: string;
}

export const FILTER_CHIPS: readonly FilterChip[] = [
  { id: "all" },
  { id: "new", stage: "new" },
  { id: "nego", stage: "nego" },
  { id: "won", stage: "won" },
  { id: "prio", tag: "High priority" },
  { id: "retail", tag: "Retail" },
];

/** Stored preferences, taken field by field where valid. */
export function restoreViewPrefs(stored: unknown): CrmViewPrefs {
  const prefs = { ...DEFAULT_VIEW_PREFS };
  if (!stored || typeof stored !== "object") return prefs;
  const s = stored as Record<string, unknown>;
  if (s.viewMode === "list" || s.viewMode === "board") prefs.viewMode = s.viewMode;
  if (s.sortBy === "recent" || s.sortBy === "name" || s.sortBy === "stage") prefs.sortBy = s.sortBy;
  if (Array.isArray(s.activeFilters)) {
    const chips = s.activeFilters.filter((chip): chip is string => typeof chip === "string");
    prefs.activeFilters = chips.length ? chips : ["all"];
  }
  if (typeof s.sourceFilter === "string") prefs.sourceFilter = s.sourceFilter;
  if (s.emailFilter === "all" || s.emailFilter === "has" || s.emailFilter === "none") prefs.emailFilter = s.emailFilter;
  return prefs;
}

/** Lower case without accents; đ has no decomposition and stays. */
export function foldText(text: string): string {
  return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
}

export const CRM_TEXT_LIMIT = 8192;

export function clampDraft(text: string): string {
  return text.slice(0, CRM_TEXT_LIMIT);
}

export function toggleChip(active: readonly string[], chip: string): string[] {
  if (chip === "all") return ["all"];
  const rest = active.filter((id) => id !== "all");
  const next = rest.includes(chip) ? rest.filter((id) => id !== chip) : [...rest, chip];
  return next.length ? next : ["all"];
}

export interface ListQuery {
  search: string;
  activeFilters: readonly string[];
  sourceFilter: string;
  emailFilter: EmailFilter;
  sortBy: SortBy;
}

const hasEmail = (c: CrmContact) => typeof c.email === "string" && c.email.trim() !== "";

export function visibleContacts(contacts: readonly CrmContact[], query: ListQuery): CrmContact[] {
  const q = foldText(query.search.trim());
  const stages = new Set<string>();
  const tags: string[] = [];
  for (const chip of FILTER_CHIPS) {
    if (!query.activeFilters.includes(chip.id)) continue;
    if (chip.stage) stages.add(chip.stage);
    if (chip.tag) tags.push(chip.tag);
  }
  const byChips = !query.activeFilters.includes("all");

  const shown = contacts.filter((c) => {
    if (q && !foldText([c.name, c.co, c.phone ?? "", c.email ?? ""].join(" ")).includes(q)) return false;
    if (query.sourceFilter !== "all" && (c.source ?? "") !== query.sourceFilter) return false;
    if (query.emailFilter === "has" && !hasEmail(c)) return false;
    if (query.emailFilter === "none" && hasEmail(c)) return false;
    if (!byChips) return true;
    return (stages.size === 0 || stages.has(c.deal)) && tags.every((tag) => c.tags.includes(tag));
  });

  if (query.sortBy === "name") {
    const collator = new Intl.Collator("en");
    return shown.sort((a, b) => collator.compare(a.name, b.name));
  }
  if (query.sortBy === "stage") return shown.sort((a, b) => STAGE_ORDER[a.deal] - STAGE_ORDER[b.deal]);
  return shown;
}

/** Each chip's count over all contacts. */
export function chipCounts(contacts: readonly CrmContact[]): Record<string, number> {
  const counts: Record<string, number> = {};
  for (const chip of FILTER_CHIPS) {
    counts[chip.id] = contacts.filter((c) => (chip.stage ? c.deal === chip.stage : chip.tag ? c.tags.includes(chip.tag) : true)).length;
  }
  return counts;
}

export function stageCounts(contacts: readonly CrmContact[]): Record<DealStage, number> {
  const counts: Record<DealStage, number> = { new: 0, nego: 0, won: 0, lost: 0 };
  for (const c of contacts) if (Object.hasOwn(counts, c.deal)) counts[c.deal]++;
  return counts;
}

/** The distinct non-empty sources, sorted. */
export function sourceChoices(contacts: readonly CrmContact[]): string[] {
  const sources = new Set(contacts.map((c) => c.source).filter((s): s is string => typeof s === "string" && s !== ""));
  return [...sources].sort(new Intl.Collator("en").compare);
}
