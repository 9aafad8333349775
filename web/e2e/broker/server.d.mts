export const SIGN_IN_CODE: string;
export function tokenFor(email: string): string;
export function inferenceCost(messages: { content?: unknown }[], answer: string): number;
export function standInAnswer(body: { messages?: { role: string; content: string }[]; language?: string }): string;
export interface StandInBroker {
  url: string;
  port: number;
  close(): Promise<void>;
}
export function startBroker(options?: { port?: number }): Promise<StandInBroker>;
