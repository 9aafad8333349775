import type { ReactNode } from "react";
import { ChartIcon, DocumentIcon, EnvelopeIcon } from "../../foundation/shell";
import { ListCheckIcon } from "../shared/icons";

export interface ChatStarter {
  key: string;
  icon: ReactNode;
}

/** The prompts offered in an empty conversation, in this order. */
export const CHAT_STARTERS: readonly ChatStarter[] = [
  { key: "chat.starter.summarize", icon: <DocumentIcon /> },
  { key: "chat.starter.replyEmail", icon: <EnvelopeIcon /> },
  { key: "chat.starter.analyzeQ3", icon: <ChartIcon /> },
  { key: "chat.starter.checklist", icon: <ListCheckIcon /> },
];

/** The model menu: one option, which no request names. */
export const CHAT_MODELS = [{ name: "Cloud AI (auto)", descKey: "chat.model.qwen.desc" }] as const;
