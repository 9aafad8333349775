// A conversation as a Markdown file.
import type { ChatMessage } from "./model";

export interface ExportLabels {
  you: string;
  assistant: string;
  attached: string;
  noText: string;
  noContent: string;
}

/** The file-name part of a title: ASCII letters and digits, other runs as "-". */
export function exportSlug(title: string): string {
  const slug = title
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
  return slug || "conversation";
}

const REF = /\[\[ref:(.+?)\]\]/g;

export function threadToMarkdown(title: string, messages: readonly ChatMessage[], labels: ExportLabels): string {
  const lines = [`# ${title}`, ""];
  for (const m of messages) {
    if (m.role === "u") {
      lines.push(`**${labels.you}** · ${m.time}`, "", m.text.trim() || labels.noText);
      if (m.refs.length) lines.push("", `${labels.attached} ${m.refs.join(", ")}`);
    } else {
      if (m.generating) continue;
      const text = m.text.replace(REF, (_, name: string) => `\`${name}\``).trim();
      lines.push(`**${labels.assistant}** · ${m.modelName} · ${m.time}`, "", text || labels.noContent);
      if (m.cost) lines.push("", `> ${m.cost}`);
    }
    lines.push("", "---", "");
  }
  return `${lines.join("\n").replace(/\n+---\n+$/, "")}\n`;
}
