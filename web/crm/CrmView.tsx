import { useCallback, useEffect, useMemo, useState } from "react";
import { SampleDataBanner } from "../foundation/components";
import { estimateTokens, formatTokens } from "../foundation/format";
import { useCollection, useResizablePane, useTimedValue } from "../foundation/hooks";
import { saveTextFile } from "../foundation/host";
import { AI_PROMPTS, buildContactContext, parseLeadScore, type AiAction } from "./aiPrompts";
import { AssistantPane } from "./AssistantPane";
import { ContactDetail } from "./ContactDetail";
import { ContactDialog } from "./ContactDialog";
import { ContactList } from "./ContactList";
import "./crm.css";
import { contactsToCsv } from "./csv";
import { DeleteDialog } from "./DeleteDialog";
import { stageCounts, visibleContacts } from "./filters";
import { Icon } from "./icons";
import { ImportDialog } from "./ImportDialog";
import { LeadCard } from "./LeadCard";
import type { CrmContact, CrmTask, DealStage } from "./records";
import { SAMPLE_CONTACTS, SAMPLE_TASKS } from "./sampleData";
import { AI_ACTIONS, useAiActions } from "./useAiActions";
import { useContactForm } from "./useContactForm";
import { useCrmText } from "./useCrmText";
import { useCsvImport } from "./useCsvImport";
import { useViewPrefs } from "./useViewPrefs";

const CLOCK_MS = 60_000;
const TOAST_MS = 3200;

/** Contacts with their deal stages, tasks and history, the CRM assistant, and CSV in and out. */
export function CrmView() {
  const text = useCrmText();
  const { tr } = text;
  const contacts = useCollection<CrmContact>("crm.contacts", SAMPLE_CONTACTS);
  const tasks = useCollection<CrmTask>("crm.tasks", SAMPLE_TASKS);
  const { prefs, set: setPref } = useViewPrefs();
  const pane = useResizablePane({ settingKey: "crm.listW", initial: 266, min: 190, max: 460 });
  const toast = useTimedValue<string>(TOAST_MS);
  const [search, setSearch] = useState("");
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [deleting, setDeleting] = useState(false);
  const [now, setNow] = useState(() => Date.now());

  useEffect(() => {
    const timer = window.setInterval(() => setNow(Date.now()), CLOCK_MS);
    return () => window.clearInterval(timer);
  }, []);

  const all = contacts.items;
  // Keep a selection while there are contacts: the first stored one when none is chosen or it went away.
  useEffect(() => {
    if (contacts.loading) return;
    if (all.length === 0) setSelectedId(null);
    else if (!selectedId || !all.some((c) => c.id === selectedId)) setSelectedId(all[0].id);
  }, [contacts.loading, all, selectedId]);

  const selected = (!contacts.loading && all.find((c) => c.id === selectedId)) || null;
  const { sortBy, activeFilters, sourceFilter, emailFilter } = prefs;
  const visible = useMemo(
    () => visibleContacts(all, { search, activeFilters, sourceFilter, emailFilter, sortBy }),
    [all, search, activeFilters, sourceFilter, emailFilter, sortBy],
  );
  const counts = useMemo(() => stageCounts(all), [all]);
  const contactTasks = useMemo(() => tasks.items.filter((t) => t.contactId === selectedId), [tasks.items, selectedId]);

  const ai = useAiActions(selected, contacts.update);
  const contextLength = useMemo(() => (selected ? buildContactContext(selected).length : 0), [selected]);
  const estimates = useMemo(
    () =>
      Object.fromEntries(
        AI_ACTIONS.map((action) => [action, formatTokens(estimateTokens({ inputChars: AI_PROMPTS[action].length, contextChars: contextLength }))]),
      ) as Record<AiAction, string>,
    [contextLength],
  );
  const score = useMemo(() => parseLeadScore(ai.states.score.text), [ai.states.score.text]);

  const form = useContactForm(contacts, setSelectedId);
  const importer = useCsvImport(contacts, tr, setSelectedId);

  const moveTo = useCallback(
    (id: string, stage: DealStage) => {
      const contact = all.find((c) => c.id === id);
      if (contact && contact.deal !== stage) contacts.update(id, { deal: stage });
    },
    [all, contacts],
  );

  const exportCsv = async () => {
    if (visible.length === 0) {
      toast.show(tr("crm.export.msg.none"));
      return;
    }
    // A cancelled dialog, the browser mode and a failed write all end quietly.
    const path = await saveTextFile(`\uFEFF${contactsToCsv(visible)}`, "contacts.csv").catch(() => null);
    if (path) toast.show(tr("crm.export.msg.done", visible.length));
  };

  const clearSamples = () => {
    contacts.replaceAll(all.filter((c) => c.sample !== true));
    tasks.replaceAll(tasks.items.filter((t) => t.sample !== true));
  };

  let detail;
  if (selected) {
    detail = (
      <ContactDetail
        text={text}
        contact={selected}
        stageCounts={counts}
        tasks={contactTasks}
        now={now}
        leadCard={
          <LeadCard
            text={text}
            score={ai.states.score}
            next={ai.states.next}
            value={score}
            estimate={estimates.score}
            onScore={() => void ai.run("score")}
            onNext={() => void ai.run("next")}
          />
        }
        onUpdate={(patch) => contacts.update(selected.id, patch)}
        onEdit={() => form.openEdit(selected)}
        onDelete={() => setDeleting(true)}
        onAddTask={tasks.add}
        onToggleTask={(task) => tasks.update(task.id, { done: !task.done })}
        onRemoveTask={tasks.remove}
      />
    );
  } else {
    detail = <div className="crm-empty">{tr(contacts.loading ? "crm.detail.loading" : "crm.detail.empty")}</div>;
  }

  return (
    <div className="view crm-view">
      <ContactList
        tr={tr}
        stageLabel={text.stageLabel}
        width={pane.width}
        contacts={all}
        visible={visible}
        loading={contacts.loading}
        selectedId={selectedId}
        onSelect={setSelectedId}
        onMove={moveTo}
        prefs={prefs}
        setPref={setPref}
        search={search}
        onSearch={setSearch}
        onAdd={form.openAdd}
        onImport={importer.openDialog}
        onExport={() => void exportCsv()}
      />
      <div className="pane-resizer" onMouseDown={pane.onResizerMouseDown} onDoubleClick={pane.onResizerDoubleClick} />
      <div className="crmmain">
        {all.some((c) => c.sample === true) && <SampleDataBanner onClear={clearSamples} />}
        {detail}
      </div>
      <AssistantPane text={text} hasContact={selected !== null} states={ai.states} estimates={estimates} score={score} onRun={(action) => void ai.run(action)} />

      {form.open && <ContactDialog text={text} editing={form.editing} form={form.form} setField={form.setField} onClose={form.close} onSave={form.save} />}
      {importer.open && <ImportDialog tr={tr} message={importer.message} detected={importer.detected} onFile={(file) => void importer.importFile(file)} onClose={importer.close} />}
      {deleting && selected && (
        <DeleteDialog
          tr={tr}
          name={selected.name}
          onClose={() => setDeleting(false)}
          onConfirm={() => {
            contacts.remove(selected.id);
            setDeleting(false);
          }}
        />
      )}
      {toast.value && (
        <div className="crm-toast" role="status">
          <Icon name="check" />
          {toast.value}
        </div>
      )}
    </div>
  );
}
