import { useState, type Ref } from "react";
import { makeId } from "../foundation/format";
import { clampDraft } from "./filters";
import { Icon, KindIcon } from "./icons";
import { TIMELINE_TITLES, crmTodayText, type CrmContact, type TimelineEntry } from "./records";
import { useContactDraft } from "./useContactDraft";
import type { CrmTr } from "./useCrmText";

type ComposerKind = "call" | "email" | "note";
const COMPOSER_KINDS: ComposerKind[] = ["call", "email", "note"];
const restoreText = (stored: unknown) => (typeof stored === "string" ? stored : "");

interface InteractionLogProps {
  tr: CrmTr;
  contact: CrmContact;
  onLog: (timeline: TimelineEntry[]) => void;
  headingRef: Ref<HTMLDivElement>;
  textRef: Ref<HTMLTextAreaElement>;
}

/** The composer that logs a call, e-mail or note, and the contact's timeline below it. */
export function InteractionLog({ tr, contact, onLog, headingRef, textRef }: InteractionLogProps) {
  const [kind, setKind] = useState<ComposerKind>("call");
  const text = useContactDraft("crm.draft.interaction.", contact.id, "", restoreText);

  const save = () => {
    const body = text.value.trim();
    if (!body) return;
    const entry: TimelineEntry = { id: makeId("tl"), kind, title: TIMELINE_TITLES[kind], date: crmTodayText(), text: body };
    onLog([entry, ...contact.timeline]);
    text.reset("");
  };

  return (
    <>
      <section className="crm-sec">
        <div className="crm-sechead" ref={headingRef}>
          {tr("crm.log.title")}
        </div>
        <div className="crm-composer">
          <div className="crm-comptabs" role="tablist">
            {COMPOSER_KINDS.map((k) => (
              <button key={k} type="button" role="tab" aria-selected={kind === k} className={kind === k ? "on" : ""} onClick={() => setKind(k)}>
                <KindIcon kind={k} /> {tr(`crm.comp.${k}`)}
              </button>
            ))}
          </div>
          <textarea
            ref={textRef}
            rows={2}
            value={text.value}
            placeholder={tr(`crm.comp.ph.${kind}`)}
            aria-label={tr("crm.log.title")}
            onChange={(e) => text.change(e.target.value, clampDraft(e.target.value))}
          />
          <div className="crm-compfoot">
            <Icon name="clock" /> {tr("crm.comp.autoTs")}
            <span className="spacer" />
            <button type="button" className="dbtn primary" disabled={!text.value.trim()} onClick={save}>
              {tr("crm.comp.save")}
            </button>
          </div>
        </div>
      </section>
      <section className="crm-sec">
        <div className="crm-sechead">{tr("crm.tl.title")}</div>
        {contact.timeline.length === 0 ? (
          <div className="crm-muted">{tr("crm.tl.empty")}</div>
        ) : (
          <ol className="crm-timeline">
            {contact.timeline.map((entry) => (
              <li key={entry.id} className={`crm-tl ${entry.kind}`}>
                <span className="crm-tlicon">
                  <KindIcon kind={entry.kind} />
                </span>
                <div className="crm-tlbody">
                  <div className="crm-tlhead">
                    <b>{entry.title}</b>
                    <span className="crm-tldate">{entry.date}</span>
                  </div>
                  <div className="crm-tltext">{entry.text}</div>
                </div>
              </li>
            ))}
          </ol>
        )}
      </section>
    </>
  );
}
