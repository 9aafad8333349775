// Test support: the browser-mode store as tests read and seed it, and a plain wait. Never imported
// by the app.
import { STORAGE_PREFIX } from "../storage";

/** The value the app stored under `key`, or null when there is none. */
export function stored<T = unknown>(key: string): T | null {
  const text = localStorage.getItem(STORAGE_PREFIX + key);
  return text === null ? null : (JSON.parse(text) as T);
}

/** Seeds `key` as the app would have stored it. */
export function store(key: string, value: unknown): void {
  localStorage.setItem(STORAGE_PREFIX + key, JSON.stringify(value));
}

export const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
