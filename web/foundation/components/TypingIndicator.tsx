/** Shown while the AI is writing: three blinking dots and an optional label. */
export function TypingIndicator({ label }: { label?: string }) {
  return (
    <span className="ai-typing" role="status" aria-live="polite">
      <span className="dot" />
      <span className="dot" />
      <span className="dot" />
      {label ? <span className="ai-typing-label">{label}</span> : null}
    </span>
  );
}
