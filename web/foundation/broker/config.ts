// Where the broker lives (build settings) and the fixed texts the client sends.

export const BROKER_API_BASE = `${__BROKER_ORIGIN__.replace(/\/+$/, "")}/api/v1`;
export const INFERENCE_URL = `${BROKER_API_BASE}/inference`;
export const SITE_URL = __SITE_URL__.replace(/\/+$/, "");

/** The credential-store key of the session token on the desktop. */
export const JWT_KEYCHAIN_KEY = "jwt";

export const DEFAULT_SYSTEM_PROMPT =
  "You are the Korvane AI assistant. Answer helpfully, accurately and concisely. If a 'Context' section is provided, rely on it first; the context is transient and is never stored (zero-retention).";
