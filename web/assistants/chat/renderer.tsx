// Assistant answers as display blocks: a small Markdown subset of its own. Every piece of the
// answer becomes a React text node, so markup in an answer is always shown, never interpreted.
import type { ReactNode } from "react";
import { DocumentIcon } from "../../foundation/shell";

export function RefChip({ name }: { name: string }) {
  return (
    <span className="ref">
      <DocumentIcon />
      {name}
    </span>
  );
}

// At one position bold wins over a chip, and a chip over inline code.
const INLINE = /\*\*(.+?)\*\*|\[\[ref:(.+?)\]\]|`([^`\n]+)`/g;

export function renderInline(line: string, keyPrefix: string): ReactNode[] {
  const pieces: ReactNode[] = [];
  let from = 0;
  let n = 0;
  for (const match of line.matchAll(INLINE)) {
    if (match.index > from) pieces.push(line.slice(from, match.index));
    const key = `${keyPrefix}-${n++}`;
    const [, bold, ref, code] = match;
    if (bold !== undefined) pieces.push(<strong key={key}>{bold}</strong>);
    else if (ref !== undefined) pieces.push(<RefChip key={key} name={ref} />);
    else pieces.push(<code key={key} className="cinlinecode">{code}</code>);
    from = match.index + match[0].length;
  }
  if (from < line.length) pieces.push(line.slice(from));
  return pieces;
}

const BULLET = /^[-*]\s+(.*)$/;
const NUMBERED = /^\d+\.\s+(.*)$/;
const HEADING = /^#{1,6}\s+(.*)$/;
const FENCE = "```";

export function renderChatMarkdown(text: string): ReactNode[] {
  const blocks: ReactNode[] = [];
  let bullets: string[] = [];
  let numbered: string[] = [];
  let fence: string[] | null = null;
  const key = () => `b${blocks.length}`;

  const items = (list: string[], k: string) =>
    list.map((item, i) => <li key={i}>{renderInline(item, `${k}-${i}`)}</li>);
  const emitBullets = () => {
    if (bullets.length) blocks.push(<ul key={key()}>{items(bullets, key())}</ul>);
    bullets = [];
  };
  const emitNumbered = () => {
    if (numbered.length) blocks.push(<ol key={key()}>{items(numbered, key())}</ol>);
    numbered = [];
  };
  const emitFence = (lines: string[]) => {
    blocks.push(<pre key={key()} className="ccode">{lines.join("\n")}</pre>);
  };

  for (const line of text.split("\n")) {
    const stripped = line.trimStart();
    if (fence) {
      if (stripped.startsWith(FENCE)) {
        emitFence(fence);
        fence = null;
      } else fence.push(line);
      continue;
    }
    if (stripped.startsWith(FENCE)) {
      emitBullets();
      emitNumbered();
      fence = [];
      continue;
    }
    const bullet = BULLET.exec(stripped);
    if (bullet) {
      emitNumbered();
      bullets.push(bullet[1]);
      continue;
    }
    const number = NUMBERED.exec(stripped);
    if (number) {
      emitBullets();
      numbered.push(number[1]);
      continue;
    }
    emitBullets();
    emitNumbered();
    if (!stripped.trim()) continue;
    const heading = HEADING.exec(stripped);
    if (heading) {
      const k = key();
      blocks.push(<p key={k} className="chead"><strong>{renderInline(heading[1], k)}</strong></p>);
      continue;
    }
    const k = key();
    blocks.push(<p key={k}>{renderInline(line.trimEnd(), k)}</p>);
  }
  emitBullets();
  emitNumbered();
  if (fence) emitFence(fence);
  return blocks;
}
