// What the CRM's AI actions send, and how a score is read back out of an answer.
import { STAGE_LABELS, type CrmContact } from "./records";

export type AiAction = "summary" | "draft" | "score" | "next";

export const CRM_SYSTEM_PROMPT = "You are a CRM assistant. Answer in English, concise and practical.";
export const PROMPT_SCORE = "Score this customer's potential (0-100) and briefly explain 2-3 reasons why.";
export const PROMPT_NEXT = "Suggest one specific next action + the reason, briefly.";
export const PROMPT_SUMMARY = "Summarize the interaction history in 3 bullets.";
export const PROMPT_FOLLOWUP = "Draft a short follow-up email to this contact.";

export const AI_PROMPTS: Readonly<Record<AiAction, string>> = {
  summary: PROMPT_SUMMARY,
  draft: PROMPT_FOLLOWUP,
  score: PROMPT_SCORE,
  next: PROMPT_NEXT,
};

/** The contact field that keeps each action's last answer. */
export const AI_FIELDS = { summary: "aiSummary", draft: "aiDraft", score: "aiScore", next: "aiNext" } as const satisfies Record<
  AiAction,
  keyof CrmContact
>;

/** The contact as labelled lines; English whatever the interface language. */
export function buildContactContext(c: CrmContact): string {
  const lines = [`Name: ${c.name}`, `Company: ${c.co || "—"}`];
  const optional = (label: string, value: string | undefined) => {
    if (value) lines.push(`${label}: ${value}`);
  };
  optional("Title", c.title);
  lines.push(`Deal stage: ${STAGE_LABELS[c.deal] ?? c.deal}`);
  optional("Lead source", c.source);
  optional("Account owner", c.assignee);
  optional("Region", c.location);
  if (c.tags.length) lines.push(`Tags: ${c.tags.join(", ")}`);
  optional("Customer since", c.createdAt);
  optional("Note", c.note);
  if (c.timeline.length) {
    lines.push("Interaction timeline (newest → oldest):");
    for (const e of c.timeline) lines.push(`- [${e.date}] ${e.title}: ${e.text}`);
  } else {
    lines.push("Interaction timeline: (none)");
  }
  return lines.join("\n");
}

/** The first number from 0 to 100 in the text; longer digit runs count in pieces of three. */
export function parseLeadScore(text: string): number | null {
  for (const [run] of text.matchAll(/\d+/g)) {
    for (let at = 0; at < run.length; at += 3) {
      const value = Number(run.slice(at, at + 3));
      if (value <= 100) return value;
    }
  }
  return null;
}

export function leadBadgeLabel(score: number): string {
  return score >= 70 ? "Hot lead" : score >= 40 ? "Warm lead" : "Cold lead";
}

export function leadBadgeKey(score: number): string {
  return score >= 70 ? "crm.badge.hot" : score >= 40 ? "crm.badge.warm" : "crm.badge.cold";
}
