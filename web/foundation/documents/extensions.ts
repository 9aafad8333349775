/** Images carry no text for the AI; they are never read. */
export const NON_TEXT_IMAGE_EXTS: ReadonlySet<string> = new Set([
  "png", "jpg", "jpeg", "gif", "webp", "bmp", "tif", "tiff", "heic", "heif", "avif", "ico",
]);

/** Files read as plain text through the host (svg included: it is markup). */
export const TEXT_EXTS: ReadonlySet<string> = new Set([
  "txt", "md", "markdown", "log", "json", "jsonc", "csv", "tsv", "yaml", "yml", "xml", "ini", "toml",
  "env", "conf", "cfg", "js", "jsx", "ts", "tsx", "mjs", "cjs", "py", "rs", "go", "java", "c", "cc",
  "cpp", "h", "hpp", "css", "scss", "html", "htm", "sh", "bash", "zsh", "rb", "php", "sql", "svg",
  "gitignore",
]);

const DOCUMENT_EXTS: ReadonlySet<string> = new Set(["pdf", "docx", "xlsx", "xls"]);

export function isExtractable(ext: string): boolean {
  const lower = ext.toLowerCase();
  return DOCUMENT_EXTS.has(lower) || TEXT_EXTS.has(lower);
}
