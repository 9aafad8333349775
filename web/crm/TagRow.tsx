import { useRef, useState, type KeyboardEvent } from "react";
import { Icon } from "./icons";
import type { CrmTr } from "./useCrmText";

interface TagRowProps {
  tr: CrmTr;
  tags: readonly string[];
  onChange: (tags: string[]) => void;
}

/** The contact's tags, each removable, and a small field that adds one. */
export function TagRow({ tr, tags, onChange }: TagRowProps) {
  const [adding, setAdding] = useState(false);
  const [text, setText] = useState("");
  // Enter closes the field, and the blur that may follow must not add the tag a second time.
  const open = useRef(false);

  const start = () => {
    open.current = true;
    setAdding(true);
  };
  const close = () => {
    open.current = false;
    setAdding(false);
    setText("");
  };
  const commit = () => {
    if (!open.current) return;
    const tag = text.trim();
    if (tag && !tags.includes(tag)) onChange([...tags, tag]);
    close();
  };
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === "Enter") commit();
    else if (event.key === "Escape") close();
  };

  return (
    <div className="crm-tags">
      {tags.map((tag) => (
        <span key={tag} className="crm-tag">
          {tag}
          <button type="button" aria-label={`× ${tag}`} onClick={() => onChange(tags.filter((t) => t !== tag))}>
            <Icon name="close" />
          </button>
        </span>
      ))}
      {adding ? (
        <input className="crm-tagin" autoFocus value={text} placeholder={tr("crm.tag.ph")} onChange={(e) => setText(e.target.value)} onKeyDown={onKeyDown} onBlur={commit} />
      ) : (
        <button type="button" className="crm-tag add" onClick={start}>
          <Icon name="plus" /> {tr("crm.tag.add")}
        </button>
      )}
    </div>
  );
}
