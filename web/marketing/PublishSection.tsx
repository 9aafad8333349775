import { useMemo } from "react";
import type { Collection } from "../foundation/hooks";
import { onActivateKey } from "../foundation/shell";
import { Icon, type IconName } from "./icons";
import { agendaDateParts } from "./labels";
import { CHANNELS, type ChannelSelection, type ScheduledPost } from "./model";
import type { DraftFeedback } from "./useGenerator";
import type { MarketingText } from "./useMarketingText";

/** The chosen channel names, always in the order of the chips. */
export function selectedChannels(selection: ChannelSelection): string[] {
  return CHANNELS.filter((c) => selection[c.key]).map((c) => c.name);
}

const byDateTime = (a: ScheduledPost, b: ScheduledPost) => `${a.date} ${a.time}`.localeCompare(`${b.date} ${b.time}`);

export function PublishSection({
  text,
  channels,
  onToggleChannel,
  date,
  time,
  onDate,
  onTime,
  disabled,
  scheduled,
  onSchedule,
  draft,
  onSaveDraft,
  schedule,
}: {
  text: MarketingText;
  channels: ChannelSelection;
  onToggleChannel: (key: keyof ChannelSelection) => void;
  date: string;
  time: string;
  onDate: (date: string) => void;
  onTime: (time: string) => void;
  /** No result, blank content or generating. */
  disabled: boolean;
  scheduled: boolean;
  onSchedule: () => void;
  draft: DraftFeedback | null;
  onSaveDraft: () => void;
  schedule: Collection<ScheduledPost>;
}) {
  const { tr } = text;
  const agenda = useMemo(() => [...schedule.items].sort(byDateTime), [schedule.items]);
  const scheduledLabel = tr("marketing.status.scheduled");
  return (
    <div className="osec">
      <div className="osechead">
        <Icon name="send" />
        {tr("marketing.publish.title")}
        <span className="osectag">{tr("marketing.publish.mini")}</span>
      </div>
      <div className="pubcard">
        <div className="chans">
          {CHANNELS.map((c) => {
            const on = channels[c.key] === true;
            return (
              <span
                key={c.key}
                className={on ? "chan on" : "chan"}
                role="button"
                tabIndex={0}
                aria-pressed={on}
                onClick={() => onToggleChannel(c.key)}
                onKeyDown={onActivateKey(() => onToggleChannel(c.key))}
              >
                <Icon name={c.key as IconName} />
                {c.name}
                <span className="dt off">{tr("marketing.channel.notConnected")}</span>
              </span>
            );
          })}
          <span className="chan connect" aria-disabled="true">
            <Icon name="plus" />
            {tr("marketing.channel.connect")}
          </span>
        </div>
        <div className="schedrow">
          <label className="schedfld">
            <span>{tr("marketing.publish.date")}</span>
            <span className="schedin">
              <Icon name="calendar" />
              <input type="date" value={date} aria-label={tr("marketing.publish.date")} onChange={(event) => onDate(event.target.value)} />
            </span>
          </label>
          <label className="schedfld">
            <span>{tr("marketing.publish.time")}</span>
            <span className="schedin">
              <Icon name="clock" />
              <input type="time" value={time} aria-label={tr("marketing.publish.time")} onChange={(event) => onTime(event.target.value)} />
            </span>
          </label>
        </div>
        <div className="pubbtns">
          <button type="button" className="rbtn primary" disabled={disabled} onClick={onSchedule}>
            <Icon name={scheduled ? "check" : "calendar"} />
            {scheduled ? scheduledLabel : tr("marketing.publish.schedulePost")}
          </button>
          <button type="button" className="rbtn" disabled={disabled} onClick={onSaveDraft}>
            <Icon name={draft ? "check" : "disk"} />
            {draft === "exists" ? tr("marketing.draft.exists") : draft === "saved" ? tr("marketing.draft.saved") : tr("marketing.draft.save")}
          </button>
        </div>
        <div className="agenda">
          <div className="aghead">{tr("marketing.agenda.title")}</div>
          {agenda.length === 0 ? (
            <div className="agempty">
              {tr("marketing.agenda.emptyPre")} <b>{tr("marketing.publish.schedulePost")}</b>.
            </div>
          ) : (
            agenda.map((post) => {
              const { day, month } = agendaDateParts(post.date);
              return (
                <div key={post.id} className="agitem">
                  <span className="agdate">
                    <b>{day}</b>
                    <small>{month}</small>
                  </span>
                  <span className="agtext">
                    <b>{post.title}</b>
                    <small>
                      {post.channels.length ? post.channels.join(", ") : tr("marketing.agenda.noChannel")} · {post.time}
                    </small>
                  </span>
                  <span className="agst sch">{scheduledLabel}</span>
                </div>
              );
            })
          )}
        </div>
      </div>
    </div>
  );
}
