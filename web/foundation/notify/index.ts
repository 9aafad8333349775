// Callers load this module on first use: import("../notify").
export { notify, isQuietHours, sendSystemNotification } from "./router";
export { showToast } from "./toast";
