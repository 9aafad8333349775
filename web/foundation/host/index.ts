export { isDesktop, invoke, errorText, asError, setBeforeClose } from "./bridge";
export type { KorvaneBridge } from "./bridge";
export {
  listDir,
  readTextFile,
  getHomeDir,
  createFolder,
  renameItem,
  trashItems,
  moveItem,
  copyItem,
} from "./files";
export type { FsEntry } from "./files";
export { saveTextFile, pickFolder, pickFile } from "./dialogs";
export type { FileFilter } from "./dialogs";
export { openWithDefaultApp, openExternalUrl, revealInFolder } from "./opener";
export { fileUrl, isPreviewImage, parentPath, PREVIEW_IMAGE_EXTS } from "./paths";
export { httpFetch } from "./http";
export type { HttpInit, HttpResponse } from "./http";
