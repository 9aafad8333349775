export { extractDocumentText, type ExtractKind, type ExtractReason, type ExtractResult } from "./extract";
export { isExtractable, NON_TEXT_IMAGE_EXTS, TEXT_EXTS } from "./extensions";
export { EXCERPT_LIMIT } from "./clip";
