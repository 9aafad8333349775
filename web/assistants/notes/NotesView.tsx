// AI Notes: a searchable list of local notes, an editor that saves on every change, and an AI box.
import { useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import { makeId } from "../../foundation/format";
import { SearchIcon } from "../../foundation/shell";
import "../assistants.css";
import { NoteIcon, PlusIcon, TrashIcon } from "../shared/icons";
import { wordCount } from "../shared/time";
import { useCleanCollection } from "../shared/useCleanCollection";
import { useTableText, type TableText } from "../shared/useTableText";
import { DeleteNoteDialog } from "./DeleteNoteDialog";
import { NoteAiBox } from "./NoteAiBox";
import { cleanNote, newestNote, noteSnippet, relativeTime, SEED_NOTES, visibleNotes, type Note } from "./notes";
import { NOTES_TEXTS } from "./texts";
import { useNoteAi } from "./useNoteAi";

function noteTitle(tr: TableText, note: Note): string {
  return note.title.trim() || tr("notes.untitled");
}

export function NotesView() {
  const { tr, locale } = useTableText(NOTES_TEXTS);
  const notes = useCleanCollection<Note>("notes.items", SEED_NOTES, cleanNote);
  const [query, setQuery] = useState("");
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<Note | null>(null);

  const selected = notes.items.find((n) => n.id === selectedId) ?? null;
  const shown = useMemo(() => visibleNotes(notes.items, query), [notes.items, query]);
  const { ai, runNoteAi } = useNoteAi(selected, tr, notes.update);

  // Keep a note selected: the newest one whenever the selection is missing.
  useEffect(() => {
    if (notes.loading || selected) return;
    setSelectedId(newestNote(notes.items)?.id ?? null);
  }, [notes.loading, notes.items, selected]);

  const words = {
    justNow: tr("notes.rel.justNow"),
    mAgo: tr("notes.rel.mAgo"),
    hAgo: tr("notes.rel.hAgo"),
    dAgo: tr("notes.rel.dAgo"),
  };
  const when = (ms: number) => relativeTime(ms, words, locale);

  const createNote = useCallback(() => {
    const note: Note = { id: makeId("note"), title: tr("notes.untitled"), body: "", updatedAt: Date.now() };
    notes.add(note);
    setSelectedId(note.id);
    setQuery("");
  }, [notes, tr]);

  const edit = (patch: Partial<Note>) => {
    if (selected) notes.update(selected.id, { ...patch, updatedAt: Date.now() });
  };

  let listStatus: ReactNode = null;
  if (notes.loading) listStatus = tr("notes.list.loading");
  else if (!notes.items.length) {
    listStatus = (
      <>
        {tr("notes.empty.list.pre")}
        <b>{tr("notes.new")}</b>
        {tr("notes.empty.list.post")}
      </>
    );
  } else if (!shown.length) listStatus = `${tr("notes.empty.noMatch.pre")}${query.trim()}${tr("notes.empty.noMatch.post")}`;

  return (
    <div className="view notes-view">
      <aside className="nt-list">
        <div className="nt-lh">
          <div className="tt">
            {tr("notes.title")} <span className="ct">{notes.items.length}</span>
          </div>
          <button type="button" className="nt-newbtn" onClick={createNote}>
            <PlusIcon />
            {tr("notes.new")}
          </button>
          <label className="nt-search">
            <SearchIcon />
            <input value={query} placeholder={tr("notes.search.placeholder")} onChange={(e) => setQuery(e.target.value)} />
          </label>
        </div>
        <div className="nt-scroll">
          {listStatus ? <div className="nt-empty">{listStatus}</div> : null}
          {shown.map((note) => (
            <div key={note.id} className={`nt-item${note.id === selectedId ? " on" : ""}`} onClick={() => setSelectedId(note.id)}>
              <div className="nb">
                <div className="b">{noteTitle(tr, note)}</div>
                <div className="small">{noteSnippet(note.body) ?? tr("notes.preview.empty")}</div>
                <div className="tm">{when(note.updatedAt)}</div>
              </div>
              <button
                type="button"
                className="nt-del"
                aria-label={tr("notes.delete.aria")}
                title={tr("notes.delete.aria")}
                onClick={(e) => {
                  e.stopPropagation();
                  setDeleting(note);
                }}
              >
                <TrashIcon />
              </button>
            </div>
          ))}
        </div>
      </aside>
      <section className="nt-main">
        {selected ? (
          <div className="nt-editscroll">
            <input
              className="nt-title"
              value={selected.title}
              placeholder={tr("notes.editor.titlePlaceholder")}
              onChange={(e) => edit({ title: e.target.value })}
            />
            <div className="nt-meta">
              <span>
                {tr("notes.meta.edited")}
                {when(selected.updatedAt)}
              </span>
              <span className="dotm" />
              <span>
                {wordCount(selected.body)}
                {tr("notes.meta.words")}
              </span>
              <span className="dotm" />
              <span>{tr("notes.meta.saved")}</span>
            </div>
            <textarea
              className="nt-body"
              value={selected.body}
              placeholder={tr("notes.editor.bodyPlaceholder")}
              aria-label={tr("notes.editor.bodyAria")}
              onChange={(e) => edit({ body: e.target.value })}
            />
            <NoteAiBox tr={tr} locale={locale} ai={ai} bodyBlank={!selected.body.trim()} onRun={runNoteAi} />
          </div>
        ) : (
          <div className="nt-mainempty">
            <NoteIcon />
            <div className="et">{notes.loading ? tr("notes.main.loading") : tr("notes.main.noSelection")}</div>
            {notes.loading ? null : (
              <div className="es">{notes.items.length ? tr("notes.main.pickOne") : tr("notes.main.createFirst")}</div>
            )}
          </div>
        )}
      </section>
      {deleting ? (
        <DeleteNoteDialog
          tr={tr}
          title={noteTitle(tr, deleting)}
          onCancel={() => setDeleting(null)}
          onDelete={() => {
            notes.remove(deleting.id);
            setDeleting(null);
          }}
        />
      ) : null}
    </div>
  );
}
