// The reply panel under the open message: quick replies, the reply box, tone and "Send".
import { TypingIndicator } from "../foundation/components";
import { Icon } from "./icons";
import type { EmailMessage } from "./types";
import type { EmailTr } from "./useEmailText";
import { REPLY_TONES, type Reply } from "./useReply";

export function ReplyPanel({ tr, reply, message }: { tr: EmailTr; reply: Reply; message: EmailMessage }) {
  const tone = REPLY_TONES[reply.tone];
  return (
    <section className="reply" aria-label={tr("email.reply.title", "AI-drafted reply")}>
      <div className="replyhead">
        <Icon name="reply" />
        <b>{tr("email.reply.title", "AI-drafted reply")}</b>
        <span className="tag">{tr("email.ai.cloud", "Cloud")}</span>
        <span className="grow" />
        <span className="replyto">{tr("email.reply.to", "Reply → {addr}", { addr: message.addr })}</span>
      </div>
      <div className="qreps">
        <span>{tr("email.reply.quickHint", "Quick reply suggestions:")}</span>
        <button
          type="button"
          onClick={() =>
            reply.quickReply("quickConfirmBody", "Hi {name}, thanks for your message — I've received it and will review it, getting back to you shortly.")
          }
        >
          {tr("email.reply.confirmReceipt", "Confirm receipt")}
        </button>
        <button type="button" onClick={() => reply.quickReply("quickInfoBody", "Hi {name}, could you share a bit more detail so I can look into this properly? Thank you.")}>
          {tr("email.reply.requestInfo", "Request more info")}
        </button>
        <button type="button" onClick={reply.draftReplyWithAi}>
          <Icon name="sparkle" />
          {tr("email.reply.aiRewrite", "AI rewrite")}
        </button>
      </div>
      <textarea
        aria-label={tr("email.reply.contentPlaceholder", "Reply content…")}
        value={reply.text}
        placeholder={reply.drafting ? tr("email.reply.draftingPlaceholder", "AI is drafting…") : tr("email.reply.contentPlaceholder", "Reply content…")}
        onChange={(e) => reply.setText(e.target.value)}
      />
      {reply.error && (
        <p className="replyerr" role="alert">
          {reply.error}
        </p>
      )}
      <div className="rf">
        <span className="rcost">
          {reply.drafting ? (
            <TypingIndicator label={tr("email.reply.draftingCost", "AI is drafting… · processed on the cloud")} />
          ) : (
            (reply.cost ?? tr("email.reply.localCost", "Local draft · sending only saves to Sent (local)"))
          )}
        </span>
        <span className="grow" />
        <button type="button" className="tone" onClick={reply.nextTone}>
          {tr("email.tone.label", "Tone:")} {tr(`email.tone.${tone.toLowerCase()}`, tone)}
        </button>
        <button type="button" className="pri" onClick={reply.sendReply}>
          {tr("email.reply.send", "Send")}
        </button>
      </div>
    </section>
  );
}
