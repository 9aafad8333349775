// Modules that the extraction tests load directly; they ship without type declarations.
declare module "mammoth/mammoth.browser.js";
declare module "pdfjs-dist/legacy/build/pdf.worker.mjs";
