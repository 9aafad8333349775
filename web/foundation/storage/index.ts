export { getRecord, setRecord, getSetting, setSetting, exportAllData, restoreAllData } from "./workspace";
export {
  flushEncryptedSave,
  resetEncryptedStore,
  isStoreLocked,
  checkStoreLocked,
} from "./encrypted";
export type { EncStatus, EncryptedStoreState } from "./encrypted";
export { emitSettingChanged } from "./events";
export { getDataFilePath, revealDataFolder, getDataFolderSize } from "./dataFolder";
export type { DataFolderSize } from "./dataFolder";
export { STORAGE_PREFIX } from "./keys";
export type { WorkspaceMap } from "./keys";
