// The right pane: version A with its actions, the variants, the image placeholder, the comparison
// and the local publishing plan.
import { useCallback, useState, type ReactNode } from "react";
import { makeId } from "../foundation/format";
import { useCollection } from "../foundation/hooks";
import { saveTextFile } from "../foundation/host";
import { isStoreLocked } from "../foundation/storage";
import { copyText } from "./clipboard";
import { Comparison, comparedTexts } from "./Comparison";
import { Icon } from "./icons";
import { ImagePlaceholder } from "./ImagePlaceholder";
import { titleSlug, todayDateText } from "./labels";
import type { ChannelSelection, PostRequest, ScheduledPost } from "./model";
import { estimatePostTokens, estimateVariantTokens, type VariantTag } from "./prompts";
import { PublishSection, selectedChannels } from "./PublishSection";
import { ResultCard } from "./ResultCard";
import { requestFromResult, type DraftFeedback, type Generator } from "./useGenerator";
import { useFlash } from "./useFlash";
import type { MarketingText } from "./useMarketingText";
import { VariantCards } from "./VariantCards";

const COPY_FEEDBACK_MS = 1600;
const SAVE_FEEDBACK_MS = 1800;
const DEFAULT_TIME = "19:30";
const NO_SCHEDULE: ScheduledPost[] = [];

export function ResultPane({
  text,
  gen,
  compose,
  channels,
  onToggleChannel,
}: {
  text: MarketingText;
  gen: Generator;
  compose: PostRequest;
  channels: ChannelSelection;
  onToggleChannel: (key: keyof ChannelSelection) => void;
}) {
  const { tr } = text;
  const { result, variants } = gen;
  const schedule = useCollection<ScheduledPost>("marketing.schedule", NO_SCHEDULE);
  const [copied, flashCopied] = useFlash<"A">(COPY_FEEDBACK_MS);
  const [copiedB, flashCopiedB] = useFlash<"B">(COPY_FEEDBACK_MS);
  const [copiedC, flashCopiedC] = useFlash<"C">(COPY_FEEDBACK_MS);
  const [scheduled, flashScheduled] = useFlash<true>(SAVE_FEEDBACK_MS);
  const [draft, flashDraft] = useFlash<DraftFeedback>(SAVE_FEEDBACK_MS);
  const [date, setDate] = useState(todayDateText);
  const [time, setTime] = useState(DEFAULT_TIME);

  const copyVariant = useCallback(
    (tag: VariantTag) => {
      const content = variants[tag].content;
      if (!content) return;
      void copyText(content).then((ok) => ok && (tag === "B" ? flashCopiedB("B") : flashCopiedC("C")));
    },
    [variants, flashCopiedB, flashCopiedC],
  );

  if (!result) {
    return (
      <Frame text={text}>
        <div className="mkempty">
          <Icon name="sparkle" />
          <b>{tr("marketing.empty.title")}</b>
          <p>
            {tr("marketing.empty.descPre")} <b>{tr("marketing.generate")}</b> {tr("marketing.empty.descPost")}
          </p>
        </div>
      </Frame>
    );
  }

  const request = requestFromResult(result, compose);
  const blank = !result.content.trim();
  const available = !result.streaming && !result.error && !blank;

  const exportResult = () => {
    if (blank) return;
    // A cancelled dialog, the browser mode and a failed write all leave the view as it was.
    saveTextFile(result.content, `post-${titleSlug(result.title)}.txt`).catch(() => {});
  };

  const schedulePost = () => {
    if (blank || result.streaming) return;
    const refused = isStoreLocked();
    schedule.add({
      id: makeId("mksch"),
      content: result.content,
      title: result.title,
      channels: selectedChannels(channels),
      date,
      time,
      createdAt: Date.now(),
      st: "sch",
    });
    // The locked store refuses the entry with its own notice; no success to show then.
    if (!refused) flashScheduled(true);
  };

  return (
    <Frame text={text}>
      <ResultCard
        text={text}
        result={result}
        estimate={estimatePostTokens(request)}
        copied={copied === "A"}
        onCopy={() => void copyText(result.content).then((ok) => ok && flashCopied("A"))}
        onRegenerate={() => void gen.regeneratePost()}
        onExport={exportResult}
      />
      <VariantCards
        text={text}
        variants={variants}
        available={available}
        estimate={(tag) => estimateVariantTokens(request, tag, result.content)}
        copied={(tag) => (tag === "B" ? copiedB : copiedC) === tag}
        onGenerate={(tag) => void gen.generateVariant(tag)}
        onCopy={copyVariant}
        onSave={gen.saveVariant}
      />
      <ImagePlaceholder text={text} />
      <Comparison text={text} texts={comparedTexts(result.content, variants.B.content, variants.C.content)} />
      <PublishSection
        text={text}
        channels={channels}
        onToggleChannel={onToggleChannel}
        date={date}
        time={time}
        onDate={setDate}
        onTime={setTime}
        disabled={blank || result.streaming}
        scheduled={scheduled === true}
        onSchedule={schedulePost}
        draft={draft}
        onSaveDraft={() => {
          const feedback = gen.saveDraft();
          if (feedback) flashDraft(feedback);
        }}
        schedule={schedule}
      />
    </Frame>
  );
}

function Frame({ text, children }: { text: MarketingText; children: ReactNode }) {
  return (
    <div className="mkout">
      <div className="oh">
        <span className="ohtitle">{text.tr("marketing.result")}</span>
        <span className="ohbadge">
          <Icon name="cloud" />
          {text.tr("marketing.cloud")}
        </span>
      </div>
      <div className="obody">{children}</div>
    </div>
  );
}
