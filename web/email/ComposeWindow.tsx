// The compose window over the view: From, To, Subject, body, the AI gist panel, attachments and
// the signature.
import { Icon } from "./icons";
import type { Compose } from "./useCompose";
import type { EmailTr } from "./useEmailText";

interface Props {
  tr: EmailTr;
  compose: Compose;
  signature: string;
  setSignature: (text: string) => void;
}

export function ComposeWindow({ tr, compose, signature, setSignature }: Props) {
  const { fields } = compose;
  const count = fields.attachments.length;
  return (
    <div
      className="cmpwrap"
      onClick={(e) => {
        if (e.target === e.currentTarget) compose.closeCompose();
      }}
    >
      <div className="cmp" role="dialog" aria-modal="true" aria-labelledby="email-cmp-title">
        <div className="cmphead">
          <Icon name="edit" />
          <h3 id="email-cmp-title">{compose.editing ? tr("email.cmp.editDraft", "Edit draft") : tr("email.cmp.newMessage", "New message")}</h3>
          <button type="button" className="x" aria-label={tr("common.close", "Close")} onClick={compose.closeCompose}>
            <Icon name="close" />
          </button>
        </div>
        <div className="cmpbody">
          <div className="cmprow">
            <span>{tr("email.cmp.from", "From")}</span>
            <span className="cmpfrom">{compose.fromAddress || tr("email.cmp.noAccount", "No account — add one first")}</span>
          </div>
          <label className="cmprow">
            <span>{tr("email.cmp.to", "To")}</span>
            <input value={fields.to} placeholder={tr("email.cmp.toPlaceholder", "Enter recipient email…")} onChange={(e) => compose.setField("to", e.target.value)} />
          </label>
          <label className="cmprow">
            <span>{tr("email.cmp.subject", "Subject")}</span>
            <input value={fields.subj} placeholder={tr("email.cmp.subjectPlaceholder", "Message subject")} onChange={(e) => compose.setField("subj", e.target.value)} />
          </label>
          <textarea
            className="cmptext"
            aria-label={tr("email.cmp.bodyPlaceholder", "Write your message… or click 'Ask AI to write' to have AI draft it.")}
            value={fields.body}
            placeholder={tr("email.cmp.bodyPlaceholder", "Write your message… or click 'Ask AI to write' to have AI draft it.")}
            onChange={(e) => compose.setField("body", e.target.value)}
          />
          {compose.aiOpen && (
            <div className="cmpai">
              <p>{tr("email.cmp.aiGist", "Describe the gist, and AI will write it into a complete email")}</p>
              <div className="cmpairow">
                <input
                  value={compose.gist}
                  disabled={compose.aiWriting}
                  aria-label={tr("email.cmp.aiGist", "Describe the gist, and AI will write it into a complete email")}
                  placeholder={tr("email.cmp.aiPromptPlaceholder", "e.g. politely invite Khiem to the site acceptance next Thursday")}
                  onChange={(e) => compose.setGist(e.target.value)}
                  onKeyDown={(e) => e.key === "Enter" && compose.composeWithAi()}
                />
                <button type="button" className="pri" disabled={compose.aiWriting} onClick={compose.composeWithAi}>
                  {compose.aiWriting ? tr("email.cmp.aiWriting", "AI is writing…") : tr("email.cmp.aiWriteDraft", "AI write draft")}
                </button>
              </div>
              <p className="cmpcost">
                {compose.aiWriting ? tr("email.cmp.aiWritingCost", "Writing… · processed on the cloud") : tr("email.cmp.aiCost", "Processed on the cloud · zero-retention")}
              </p>
            </div>
          )}
          {count > 0 && (
            <div className="cmpattlist">
              {fields.attachments.map((a) => (
                <span key={a.path} className="cmpatt">
                  <Icon name="clip" />
                  <span className="cmpattname" title={a.path}>
                    {a.name}
                  </span>
                  <button type="button" title={tr("email.cmp.removeAtt", "Remove attachment")} aria-label={tr("email.cmp.removeAtt", "Remove attachment")} onClick={() => compose.removeAttachment(a.path)}>
                    <Icon name="close" />
                  </button>
                </span>
              ))}
              <p className="cmpattnote">{tr("email.cmp.attNote", "Local attachments — only a path reference is kept, nothing is uploaded")}</p>
            </div>
          )}
          <SignatureField tr={tr} signature={signature} setSignature={setSignature} save={compose.saveSignature} />
        </div>
        <div className="cmpfoot">
          <button type="button" title={tr("email.cmp.attachTitle", "Choose a file on disk")} onClick={() => void compose.attachFiles()}>
            <Icon name="clip" />
            {tr("email.cmp.attach", "Attach")}
            {count > 0 ? ` (${count})` : ""}
          </button>
          <span className="grow" />
          <button type="button" title={tr("email.cmp.saveDraftTitle", "Save to Drafts (local)")} onClick={compose.saveToDrafts}>
            {tr("email.cmp.saveDraft", "Save draft")}
          </button>
          <button type="button" className={compose.aiOpen ? "on" : ""} aria-pressed={compose.aiOpen} onClick={compose.toggleAi}>
            <Icon name="sparkle" />
            {tr("email.cmp.askAi", "Ask AI to write")}
          </button>
          <button type="button" className="pri" onClick={compose.sendCompose}>
            {tr("email.cmp.send", "Send")}
          </button>
        </div>
      </div>
    </div>
  );
}

/** The signature as typed: `appendSignature` uses it at once, the setting gets it on blur. */
function SignatureField({ tr, signature, setSignature, save }: { tr: EmailTr; signature: string; setSignature: (text: string) => void; save: (text: string) => void }) {
  return (
    <label className="cmprow cmpsig">
      <span>{tr("email.cmp.signature", "Signature")}</span>
      <input
        value={signature}
        placeholder={tr("email.cmp.signaturePlaceholder", "Your signature — added to sent mail & AI drafts (saved locally)")}
        onChange={(e) => setSignature(e.target.value)}
        onBlur={() => save(signature)}
      />
    </label>
  );
}
