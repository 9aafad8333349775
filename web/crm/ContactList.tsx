import { useMemo } from "react";
import { useVirtualRows } from "../foundation/hooks";
import { Board, boardItems } from "./Board";
import { ContactRow } from "./ContactRow";
import { FILTER_CHIPS, chipCounts, sourceChoices, toggleChip, type CrmViewPrefs, type EmailFilter, type SortBy } from "./filters";
import { Icon } from "./icons";
import type { CrmContact, DealStage } from "./records";
import type { CrmTr } from "./useCrmText";

interface ContactListProps {
  tr: CrmTr;
  stageLabel: (stage: DealStage) => string;
  width: number;
  contacts: readonly CrmContact[];
  visible: readonly CrmContact[];
  loading: boolean;
  selectedId: string | null;
  onSelect: (id: string) => void;
  onMove: (id: string, stage: DealStage) => void;
  prefs: CrmViewPrefs;
  setPref: <K extends keyof CrmViewPrefs>(field: K, value: CrmViewPrefs[K]) => void;
  search: string;
  onSearch: (text: string) => void;
  onAdd: () => void;
  onImport: () => void;
  onExport: () => void;
}

const SORTS: SortBy[] = ["recent", "name", "stage"];
// A list row: 34 px avatar, 9 px padding each side and a 1 px border.
const ROW_HEIGHT = 54;

const EMAIL_FILTERS: [EmailFilter, string][] = [
  ["all", "crm.email.any"],
  ["has", "crm.email.has"],
  ["none", "crm.email.none"],
];

/** The left pane: search, filters and the contacts as a list or as a board. */
export function ContactList(props: ContactListProps) {
  const { tr, prefs, setPref, contacts, visible } = props;
  const counts = useMemo(() => chipCounts(contacts), [contacts]);
  const sources = useMemo(() => sourceChoices(contacts), [contacts]);
  const board = prefs.viewMode === "board";
  const listed = props.loading || board ? [] : visible;
  const cards = useMemo(() => (board && !props.loading && visible.length > 0 ? boardItems(visible) : []), [board, props.loading, visible]);
  const rows = useVirtualRows<HTMLDivElement>({ count: board ? cards.length : listed.length, rowHeight: ROW_HEIGHT });

  let body;
  if (props.loading) body = <div className="crm-empty">{tr("crm.list.loading")}</div>;
  else if (visible.length === 0) body = <div className="crm-empty">{tr("crm.list.empty")}</div>;
  else if (board)
    body = <Board tr={tr} stageLabel={props.stageLabel} items={cards} rows={rows} selectedId={props.selectedId} onSelect={props.onSelect} onMove={props.onMove} />;
  else
    body = (
      <>
        <div style={{ height: rows.padTop }} />
        {rows.indexes.map((index) => {
          const c = listed[index];
          return (
            <div key={c.id} data-index={index} ref={rows.measureRow}>
              <ContactRow contact={c} selected={c.id === props.selectedId} onSelect={props.onSelect} stageTag={props.stageLabel(c.deal)} />
            </div>
          );
        })}
        <div style={{ height: rows.padBottom }} />
      </>
    );

  return (
    <div className="crmlist" style={{ width: props.width }}>
      <div className="crm-listtop">
        <div className="crm-listhead">
          <Icon name="persons" />
          <span>{tr("crm.list.title")}</span>
          <span className="crm-total">{contacts.length}</span>
        </div>
        <button type="button" className="dbtn primary wide" onClick={props.onAdd}>
          <Icon name="plus" /> {tr("crm.list.add")}
        </button>
        <label className="crm-search">
          <Icon name="search" />
          <input value={props.search} placeholder={tr("crm.search.ph")} aria-label={tr("crm.search.ph")} onChange={(e) => props.onSearch(e.target.value)} />
        </label>
        <div className="crm-tools">
          <div className="crm-seg" role="group">
            {(["list", "board"] as const).map((mode) => (
              <button key={mode} type="button" className={prefs.viewMode === mode ? "on" : ""} aria-pressed={prefs.viewMode === mode} onClick={() => setPref("viewMode", mode)}>
                <Icon name={mode} /> {tr(`crm.view.${mode}`)}
              </button>
            ))}
          </div>
          <span className="spacer" />
          <button type="button" className="crm-iconbtn" title={tr("crm.import.tip")} aria-label={tr("crm.import.tip")} onClick={props.onImport}>
            <Icon name="import" />
          </button>
          <button type="button" className="crm-iconbtn" title={tr("crm.export.tip")} aria-label={tr("crm.export.tip")} onClick={props.onExport}>
            <Icon name="export" />
          </button>
        </div>
        <div className="crm-chips">
          {FILTER_CHIPS.map((chip) => {
            const on = prefs.activeFilters.includes(chip.id);
            return (
              <button
                key={chip.id}
                type="button"
                className={`crm-chip${on ? " on" : ""}`}
                aria-pressed={on}
                onClick={() => setPref("activeFilters", toggleChip(prefs.activeFilters, chip.id))}
              >
                {chip.stage && <span className={`crm-dot ${chip.stage}`} />}
                {chip.id === "prio" && <Icon name="tag" />}
                {tr(`crm.filter.${chip.id}`)} <span className="crm-chipn">{counts[chip.id]}</span>
              </button>
            );
          })}
        </div>
        <div className="crm-sortrow">
          <label>
            {tr("crm.sort.label")}
            <select className="crm-select" value={prefs.sortBy} onChange={(e) => setPref("sortBy", e.target.value as SortBy)}>
              {SORTS.map((sort) => (
                <option key={sort} value={sort}>
                  {tr(`crm.sort.${sort}`)}
                </option>
              ))}
            </select>
          </label>
          <label>
            {tr("crm.source.label")}
            <select className="crm-select" value={prefs.sourceFilter} onChange={(e) => setPref("sourceFilter", e.target.value)}>
              <option value="all">{tr("crm.source.all")}</option>
              {sources.map((source) => (
                <option key={source} value={source}>
                  {source}
                </option>
              ))}
            </select>
          </label>
          <div className="crm-seg small" role="group">
            {EMAIL_FILTERS.map(([filter, key]) => (
              <button key={filter} type="button" className={prefs.emailFilter === filter ? "on" : ""} aria-pressed={prefs.emailFilter === filter} onClick={() => setPref("emailFilter", filter)}>
                {tr(key)}
              </button>
            ))}
          </div>
          <span className="spacer" />
          <span className="crm-count" title={tr("crm.count.tip")}>
            {visible.length}/{contacts.length}
          </span>
        </div>
      </div>
      <div className="crm-listbody" ref={rows.scrollRef}>
        {body}
      </div>
    </div>
  );
}
