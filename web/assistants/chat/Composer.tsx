// The composer: attachment chips, the input row, the picker and model menus, and the estimate line.
import { useMemo, type RefObject } from "react";
import { CheckIcon, DocumentIcon, SparkleIcon } from "../../foundation/shell";
import { ChevronDownIcon, PaperclipIcon, SendIcon, StopIcon } from "../shared/icons";
import { isComposing } from "../shared/keys";
import type { TableText } from "../shared/useTableText";
import { AttachPicker } from "./AttachPicker";
import { estimateTurn, formatTokenEstimate } from "./listing";
import type { ChatMenu } from "./menus";
import type { ChatAttachment, ChatMessage } from "./model";
import { CHAT_MODELS } from "./presets";
import type { FsEntry } from "../../foundation/host";

interface ComposerProps {
  tr: TableText;
  input: string;
  attachments: ChatAttachment[];
  messages: ChatMessage[];
  generating: boolean;
  modelName: string;
  sourceLabel: string;
  menu: ChatMenu;
  setMenu: (menu: ChatMenu) => void;
  textareaRef: RefObject<HTMLTextAreaElement | null>;
  onInput: (text: string) => void;
  onSendOrStop: () => void;
  onAttach: (entry: FsEntry) => Promise<void>;
  onRemove: (path: string) => void;
}

export function Composer(props: ComposerProps) {
  const { tr, input, attachments, generating, menu, setMenu } = props;
  const canSend = generating || input.trim() !== "" || attachments.length > 0;
  const estimate = useMemo(() => estimateTurn(props.messages, input, attachments), [props.messages, input, attachments]);

  return (
    <div className="ccomp">
      <div className="ccomp-in">
        {menu?.kind === "picker" ? (
          <AttachPicker
            tr={tr}
            onPick={async (entry) => {
              await props.onAttach(entry);
              setMenu(null);
            }}
            attachedPaths={attachments.map((a) => a.path)}
            onAlreadyAttached={() => setMenu(null)}
          />
        ) : null}
        {menu?.kind === "model" ? (
          <div className="mmenu" data-menu-keep>
            {CHAT_MODELS.map((option) => (
              <button key={option.name} type="button" className="mopt sel" onClick={() => setMenu(null)}>
                <SparkleIcon />
                <span className="mr">
                  <span className="mn">
                    {props.modelName} <span className="mtag">{props.sourceLabel}</span>
                  </span>
                  <span className="md">{tr(option.descKey)}</span>
                </span>
                <span className="chk">
                  <CheckIcon />
                </span>
              </button>
            ))}
          </div>
        ) : null}
        <div className={`cfiles${attachments.length ? "" : " empty"}`}>
          {attachments.map((a) => (
            <span key={a.path} className="cfile">
              <DocumentIcon />
              {a.name}
              <span
                className="rm"
                role="button"
                tabIndex={0}
                title={tr("chat.attach.remove.title")}
                aria-label={tr("chat.attach.remove.aria", { name: a.name })}
                onClick={() => props.onRemove(a.path)}
                onKeyDown={(e) => {
                  if (e.key !== "Enter" && e.key !== " ") return;
                  e.preventDefault();
                  props.onRemove(a.path);
                }}
              >
                ×
              </span>
            </span>
          ))}
        </div>
        <div className="cinp">
          <button
            type="button"
            className={`cattach${menu?.kind === "picker" ? " open" : ""}`}
            title={tr("chat.attach.button.title")}
            aria-label={tr("chat.attach.button.aria")}
            aria-expanded={menu?.kind === "picker"}
            data-menu-keep
            onClick={() => setMenu(menu?.kind === "picker" ? null : { kind: "picker" })}
          >
            <PaperclipIcon />
          </button>
          <textarea
            ref={props.textareaRef}
            rows={1}
            value={input}
            placeholder={tr("chat.composer.placeholder")}
            onChange={(e) => props.onInput(e.target.value)}
            onKeyDown={(e) => {
              if (e.key !== "Enter" || e.shiftKey || isComposing(e)) return;
              e.preventDefault();
              props.onSendOrStop();
            }}
          />
          <button
            type="button"
            className={`csend${generating ? " stop" : ""}`}
            title={generating ? tr("chat.send.stop.title") : tr("chat.send.title")}
            aria-label={generating ? tr("chat.send.stop.aria") : tr("chat.send.aria")}
            disabled={!canSend}
            onClick={props.onSendOrStop}
          >
            {generating ? <StopIcon /> : <SendIcon />}
          </button>
        </div>
        <div className="cmeta">
          <button
            type="button"
            className="mpick"
            data-menu-keep
            onClick={() => setMenu(menu?.kind === "model" ? null : { kind: "model" })}
          >
            <span className="dt" />
            {props.modelName} ({props.sourceLabel})
            <ChevronDownIcon />
          </button>
          <span className="cost-pv">
            <EstimateLine tr={tr} total={estimate.total} readable={estimate.readable} hasText={input.trim() !== ""} />
          </span>
          <span className="sp" />
          <span>{tr("chat.meta.privacy")}</span>
        </div>
      </div>
    </div>
  );
}

function EstimateLine({ tr, total, readable, hasText }: { tr: TableText; total: number; readable: number; hasText: boolean }) {
  const n = <b>{formatTokenEstimate(total)}</b>;
  if (readable > 0) {
    return (
      <>
        {tr("chat.meta.est")} {n} {tr("chat.meta.tokensIncl")} {readable}{" "}
        {readable === 1 ? tr("chat.meta.document") : tr("chat.meta.documents")}
      </>
    );
  }
  if (hasText) {
    return (
      <>
        {tr("chat.meta.est")} {n} {tr("chat.meta.tokensThisTurn")}
      </>
    );
  }
  return (
    <>
      {tr("chat.meta.ctx")} {n} {tr("chat.meta.tokensCtx")}
    </>
  );
}
