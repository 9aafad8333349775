// The source text and the two language choices, read once and saved from then on.
import { useEffect, useRef, useState } from "react";
import { getSetting, setSetting } from "../../foundation/storage";
import { AUTO_DETECT, storedLanguage, TRANSLATE_DRAFT_LIMIT } from "./translate";

const DRAFT_DELAY_MS = 400;

export function useTranslateSettings() {
  const [text, setText] = useState("");
  const [source, setSource] = useState<string>(AUTO_DETECT);
  const [target, setTarget] = useState<string>("English");
  const [draftRead, setDraftRead] = useState(false);
  const [langsRead, setLangsRead] = useState(false);

  useEffect(() => {
    void getSetting<unknown>("translate.draft", "").then((draft) => {
      if (typeof draft === "string" && draft) setText(draft);
      setDraftRead(true);
    });
    void Promise.all([
      getSetting<unknown>("translate.sourceLang", AUTO_DETECT),
      getSetting<unknown>("translate.targetLang", "English"),
    ]).then(([storedSource, storedTarget]) => {
      const s = storedLanguage(storedSource, "source");
      const t = storedLanguage(storedTarget, "target");
      if (s) setSource(s);
      if (t) setTarget(t);
      setLangsRead(true);
    });
  }, []);

  // The draft is written 400 ms after the last change; leaving the view drops a newer change.
  const skipDraft = useRef(true);
  useEffect(() => {
    if (!draftRead) return;
    if (skipDraft.current) {
      skipDraft.current = false;
      return;
    }
    const timer = window.setTimeout(() => void setSetting("translate.draft", text.slice(0, TRANSLATE_DRAFT_LIMIT)), DRAFT_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [text, draftRead]);

  const skipLangs = useRef(true);
  useEffect(() => {
    if (!langsRead) return;
    if (skipLangs.current) {
      skipLangs.current = false;
      return;
    }
    void setSetting("translate.sourceLang", source);
    void setSetting("translate.targetLang", target);
  }, [source, target, langsRead]);

  return { text, setText, source, setSource, target, setTarget };
}
